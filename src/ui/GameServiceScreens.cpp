#include "ui/GameServiceScreens.h"

#include <array>

#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/GameService.h"
#include "services/LeaderBoard.h"

namespace qf {

namespace {


constexpr std::array<Mode, 3> kModes = {Mode::Classic, Mode::Rush, Mode::Move};
constexpr std::array<const char*, 3> kModeLabels = {"ClassicMode", "RushMode", "MoveMode"};

}  // namespace

void GameServiceScreens::Awake() {
  if (!games) return;
  games->askPlayer = [this](std::function<void(bool)> answer) { AskPlayer(std::move(answer)); };
  games->showBoard = [this](const std::string& id) { ShowBoard(id); };
  hooked_ = true;
  if (signIn) {
    signIn->SetButtonHandler(0, [this] { Answer(true); });
    signIn->SetButtonHandler(1, [this] { Answer(false); });
    // Closed any other way (the cross, Escape), the question was declined.
    signIn->hideStarted.Replace({[this] { Answer(false); }});
  }
  if (board) board->SetButtonHandler(0, [this] { board->Hide(); });
}

void GameServiceScreens::Unhook() {
  if (!hooked_ || !games) return;
  hooked_ = false;
  games->askPlayer = nullptr;
  games->showBoard = nullptr;
  // A question still open when the menu goes is a "not now".
  auto waiting = std::move(pending_);
  pending_.clear();
  for (auto& a : waiting)
    if (a) a(false);
}

void GameServiceScreens::AskPlayer(std::function<void(bool)> answer) {
  pending_.push_back(std::move(answer));
  if (!signIn) {
    Answer(false);
    return;
  }
  signIn->Show();
}

void GameServiceScreens::Answer(bool yes) {
  if (pending_.empty()) return;
  // Taken first: hiding the popup below fires its hide handler, which must find nothing left.
  auto waiting = std::move(pending_);
  pending_.clear();
  if (signIn) signIn->Hide();
  for (auto& a : waiting)
    if (a) a(yes);
  if (yes && toast) {
    toast->SetLabels({Word("SignedIn")});
    toast->Show();
  }
}

void GameServiceScreens::ShowBoard(const std::string& boardId) {
  if (!board || !games) return;
  std::size_t modeIndex = kModes.size();
  for (std::size_t i = 0; i < kModes.size(); ++i)
    if (!boardId.empty() && LeaderBoard::GetLeaderBoardId(kModes[i]) == boardId) modeIndex = i;
  if (boardMode) boardMode->text = modeIndex < kModes.size() ? Word(kModeLabels[modeIndex]) : std::string();

  int best = 0;
  if (const Inventory* inv = MasterManager::Inventory(); inv && modeIndex < kModes.size())
    best = modeIndex == 0 ? inv->bestScore : modeIndex == 1 ? inv->bestScoreR : inv->bestScoreM;

  const std::vector<LeaderboardEntry> top = games->store().Best(boardId, kBoardRows);
  bool bestShown = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    BoardRow& r = rows[i];
    const bool used = i < top.size();
    if (r.row) r.row->SetActive(used);
    const bool highlight = used && !bestShown && best > 0 && top[i].score == best;
    bestShown = bestShown || highlight;
    if (r.face) {
      r.face->color = highlight ? bestColor : rowColor;
      r.face->outlineColor = bestTextColor;
      r.face->outlineWidth = highlight ? 4.f : 0.f;
    }
    const Color ink = highlight ? bestTextColor : textColor;
    // Hidden rows are emptied too, so what the popup reports matches what it shows.
    if (r.rank) {
      r.rank->text = used ? std::to_string(i + 1) : std::string();
      r.rank->color = ink;
    }
    if (r.score) {
      r.score->text = used ? std::to_string(top[i].score) : std::string();
      r.score->color = ink;
    }
    if (r.date) {
      // Day and minute are enough for a player; the seconds only crowd the row.
      r.date->text = used ? FormatDateTime(top[i].date).substr(0, 16) : std::string();
      r.date->color = ink;
    }
  }
  if (boardEmpty) boardEmpty->text = top.empty() ? Word("LeaderboardEmpty") : std::string();
  // A best set before signing in never reached the board; the player still sees it here.
  if (boardFooter)
    boardFooter->text = best > 0 && !bestShown ? Word("YourBest") + " " + std::to_string(best) : std::string();
  // The "signed in" line has said its piece once the board it points to is up; it would lie
  // over the board's own words.
  if (toast && toast->visible()) toast->Hide();
  board->Show();
}

}  // namespace qf
