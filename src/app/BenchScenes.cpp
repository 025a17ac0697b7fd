/*
 * Builds the fixed scene that painting is timed on: a JSON start command carrying a saved board,
 * and two popups raised over it through the engine's PopupManager. Nothing in it is random, so
 * figures from different runs can be compared. The popups are looked up in a running engine, so
 * the scene must be up before they are asked for.
 */
#include "app/BenchScenes.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"

namespace qf {

namespace {

// A full board: ten rows, each with room to move, some gifts and a Flash block here and there.
Json FullBoard() {
  static const char* colours[] = {"Green", "Yellow", "Blue", "Pink", "Red"};
  // A number is a block's length at its leftmost column; a zero is free or covered by the block to
  // its left. Row 0 fills columns 0 to 5 and leaves 6 and 7 open.
  static const int layouts[10][8] = {
      {2, 0, 1, 3, 0, 0, 0, 0}, {1, 1, 0, 2, 0, 2, 0, 0}, {3, 0, 0, 0, 1, 0, 2, 0}, {0, 2, 0, 1, 4, 0, 0, 0},
      {1, 0, 3, 0, 0, 0, 2, 0}, {4, 0, 0, 0, 0, 2, 0, 1}, {0, 1, 2, 0, 0, 3, 0, 0}, {2, 0, 2, 0, 1, 0, 0, 1},
      {1, 3, 0, 0, 0, 0, 2, 0}, {0, 0, 4, 0, 0, 0, 0, 1}};
  Json rows = Json::object();
  int k = 0;
  for (int y = 9; y >= 0; --y) {
    Json row = Json::array();
    for (int x = 0; x < 8; ++x) {
      const int len = layouts[y][x];
      if (len == 0) continue;
      ++k;
      // k runs on across rows, from row 9 down: of the 31 blocks, 9, 18 and 27 are Flash, and 7,
      // 14, 21 and 28 carry gifts.
      const bool flash = k % 9 == 0;
      const std::string name = std::to_string(y) + "_" + std::to_string(x) + "_" + std::to_string(y);
      row.push_back(Json{{"parenty", y}, {"blockx", x}, {"blocky", y}, {"lenth", len},
                         {"color", flash ? "Flash" : colours[k % 5]}, {"blockname", name},
                         {"gitfactive", !flash && k % 7 == 0}});
    }
    rows[std::to_string(y)] = std::move(row);
  }
  return Json{{"totalscore", 4200}, {"baselevelscore", 60}, {"comboCount", 0}, {"level", 6}, {"mapdict", rows}};
}

}  // namespace

std::string FullBoardStart() {
  // The board is dumped on its own first because classicProgress holds JSON as a string, not as a
  // nested object.
  return DumpCompact(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 9000}, {"classicProgress", DumpCompact(FullBoard())}}}});
}

std::string ShowTwoPopups(Engine& engine) {
  std::string shown;
  const PopupManager* popups = engine.FindObjectOfType<PopupManager>(true);
  if (!popups) return shown;
  const std::pair<const char*, std::vector<std::string>> wanted[] = {{"Diamond Resurrect Popup", {"4200", "30"}},
                                                                     {"Level Up", {"Level UP !", "x 3"}}};
  // A popup that is not found is skipped, so the returned names tell which ones went up.
  for (const auto& [name, labels] : wanted)
    if (Popup* p = popups->GetPopup(name)) {
      p->autoHideSeconds = 0;
      p->SetLabels(labels);
      p->Show();
      shown += (shown.empty() ? "" : ", ") + std::string(name);
    }
  return shown;
}

}  // namespace qf
