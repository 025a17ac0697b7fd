#include "input/DragAndDrop.h"

#include "board/Marks.h"
#include "board/MoveManager.h"
#include "board/Player.h"
#include "board/Shape.h"
#include "core/FreeSpan.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "props/PropsManager.h"

namespace qf {

namespace {
constexpr double kHandOffSeconds = 0.12;
}

void DragAndDrop::Start() {
  player = engine().FindObjectOfType<Player>();
  _propsManager = engine().FindObjectOfType<PropsManager>();
  const Settings* s = MasterManager::Settings();
  if (player && s && s->mode == Mode::Move) _moveManager = player->moveManager;
}

void DragAndDrop::SetTarget() { targetXs = player->GetAvailableXs(&gameObject()); }

std::vector<int> DragAndDrop::GetTargetXsExtend() const { return core::GetTargetXsExtend(targetXs, originPosX); }

float DragAndDrop::PointerX() const { return engine().input().PointerWorld().x; }


void DragAndDrop::OnPointerDown() {
  if (!player || player->isGameOver) return;
  GameObject& block = gameObject();
  if (player->isNeedtutorial) {
    const int mark = TutorialMark(block);
    if (mark != 1 && mark != player->guidsteps) return;
  }
  if (_propsManager && TakePropPress(block)) return;
  originPosX = block.position().x;
  // Busy covers more than a turn being resolved: the rows that refill a new or resurrected
  // board rise outside any turn, and between a committed move and the start of its turn a
  // second drag would start a turn on a board that is about to change under it.
  if (player->IsBusy() || !engine().input().GetMouseButtonDown()) return;
  SetTarget();
  if (targetXs.empty()) return;

  const Vec2 pointer = engine().input().PointerWorld();
  const Vec3 pos = block.position();
  positonDiff = {pointer.x - pos.x, pointer.y - pos.y};

  const Shape* shape = block.GetComponent<Shape>();
  const BlockTheme& theme = player->blockTheme;
  const std::vector<GameObject*>* shadows = nullptr;
  switch (shape->color) {
    case ShapeColor::Green: shadows = &theme.greenShadows; break;
    case ShapeColor::Yellow: shadows = &theme.yellowShadows; break;
    case ShapeColor::Blue: shadows = &theme.blueShadows; break;
    case ShapeColor::Pink: shadows = &theme.pinkShadows; break;
    case ShapeColor::Red: shadows = &theme.redShadows; break;
    case ShapeColor::Flash: shadows = &theme.flashShadows; break;
  }
  const float half = static_cast<float>(shape->len) * 0.5f;
  if (shadows && shape->len >= 1 && static_cast<std::size_t>(shape->len) <= shadows->size()) {
    _blockshadows = engine().Instantiate(*(*shadows)[static_cast<std::size_t>(shape->len - 1)]);
    const float rowY = block.parent() ? block.parent()->position().y : pos.y;
    _blockshadows->SetPosition({pos.x + half, rowY + 0.5f, 0});
    _blockshadows->SetActive(true);
  }
  if (GameObject* bar = player->baitiao) {
    bar->SetPosition({pos.x + half, bar->position().y, 0});
    bar->SetLocalScale({static_cast<float>(shape->len), 10.5f, 0});
    bar->SetActive(true);
  }
  isHold = true;
  SetUpdateIdle(false);
}

void DragAndDrop::Update() {
  // A block follows the pointer only while it is held: until the next press the pass leaves it
  // out, which is nearly every block of the board on nearly every frame.
  if (!isHold) {
    SetUpdateIdle(true);
    return;
  }
  if (!player || player->gameisPlaying) return;
  const float x = core::DragFollowX(PointerX(), positonDiff.x, targetXs, originPosX);
  GameObject& block = gameObject();
  block.SetPosition({x, block.position().y, 0});
  if (GameObject* bar = player->baitiao) {
    const float half = static_cast<float>(block.GetComponent<Shape>()->len) * 0.5f;
    bar->SetPosition({x + half, bar->position().y, 0});
  }
}

void DragAndDrop::OnPointerUp() {
  if (!player || player->gameisPlaying || !isHold) return;
  if (player->baitiao) player->baitiao->SetActive(false);
  if (_blockshadows) engine().Destroy(_blockshadows);
  _blockshadows = nullptr;
  isHold = false;

  GameObject& block = gameObject();
  const float y = block.position().y;
  // A Rush countdown can end the round while a block is held; a move let go after that would
  // start a turn under the flying rows. The block goes back where it was.
  if (player->isGameOver) {
    block.SetPosition({originPosX, y, 0});
    return;
  }
  const int origin = static_cast<int>(originPosX);
  const core::Release release = core::ReleaseColumn(PointerX(), positonDiff.x, targetXs, originPosX);
  const int t = release.column;
  if (!release.move) {
    block.SetPosition({static_cast<float>(t), y, 0});
    return;
  }
  if (player->isNeedtutorial) {
    const int mark = TutorialMark(block);
    if ((mark == 1 && t != 1) || (mark == 4 && t != 6)) {
      block.SetPosition({static_cast<float>(origin), y, 0});
      return;
    }
  }
  block.SetPosition({static_cast<float>(t), y, 0});
  player->BeginHandOff();
  handOffPending_ = true;
  StartCoroutine(PlayGame());
  if (_moveManager) _moveManager->Move();
  player->DisAppearTtorial();
  if (MySoundManager* s = MasterManager::MySoundManager()) s->PlaySound(sound::kDrop);
}

bool DragAndDrop::TakePropPress(GameObject& block) {
  PropsManager& pm = *_propsManager;
  if (!pm.isFlashActivated && !pm.isHunTianLingActivated && !pm.isHammerActivated) return false;
  // One prop at a time, and none while a turn is being resolved: the effect must find the
  // blocks where the player saw them. A refused press does nothing at all.
  if (!pm.BoardTakesProps()) return true;
  if (pm.isFlashActivated) {
    pm.FengHuoLunUse(&block);
    return true;
  }
  if (pm.isHunTianLingActivated) {
    pm.isHunTianLingActivated = false;
    pm.ActHunTianLing();
    if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent("Use_Item_2");
    // The press goes on as an ordinary one, and finds the board busy with the prop.
    return false;
  }
  pm.HuoJianQiangUse(&block);
  return true;
}

Routine DragAndDrop::PlayGame() {
  co_await Wait(kHandOffSeconds);
  EndHandOff();
  if (Player* p = engine().FindObjectOfType<Player>()) p->playgame(true);
}

void DragAndDrop::EndHandOff() {
  if (!handOffPending_) return;
  handOffPending_ = false;
  if (player) player->EndHandOff();
}

void DragAndDrop::OnDestroy() {
  // A block that dies during its hand-off must not leave the board waiting for it for ever.
  EndHandOff();
  // Nor may a block that dies in the player's hand (the Rush clock runs out, the rows fly
  // away) leave its guide bar standing over whatever comes next.
  if (isHold) {
    isHold = false;
    if (player && player->baitiao) player->baitiao->SetActive(false);
  }
  if (_blockshadows) engine().Destroy(_blockshadows);
  _blockshadows = nullptr;
}

}  // namespace qf
