#include "props/ClickDetector.h"

#include "board/Player.h"
#include "board/PowerPool.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"

namespace qf {

namespace {
constexpr double kThunderSeconds = 2.5;
}

void ClickDetector::OnPointerDown() {
  if (!powerPool || !player) return;
  // Once the round has ended the gauge is spent no more: its clearing sets the round going
  // again (a Classic one without the resurrection being paid for), and the next end pays the
  // score into the coins a second time.
  if (player->isGameOver) return;
  if (!powerPool->IsFull() || player->IsBusy()) return;
  if (clickTurial) clickTurial->SetActive(false);
  if (effect) effect->SetActive(true);
  powerPool->Reset();
  if (MySoundManager* s = MasterManager::MySoundManager()) s->PlaySound(sound::kThunder);
  // The board is busy from the tap on: a move made during the thunder would still be falling
  // when the clearing takes its rows away. The clearing's own settling gives the input back.
  player->gameisPlaying = true;
  StartCoroutine(Thunder());
}

Routine ClickDetector::Thunder() {
  co_await Wait(kThunderSeconds);
  player->Boom();
  if (effect) effect->SetActive(false);
}

}  // namespace qf
