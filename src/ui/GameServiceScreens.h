#pragma once
// The local game service's two screens, on the menu: the sign-in question ("Sign in to keep your
// high scores", yes / not now) and the leaderboard view of one mode's board (the top ten with
// rank, score and date, the player's best highlighted). It lends the service its hooks while the
// menu is up and takes them back when the menu goes, so the service never calls into a scene
// that is gone.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class LocalGameService;
class Popup;
class Text;
class UiImage;

class GameServiceScreens : public ComponentT<GameServiceScreens> {
 public:
  static constexpr int kBoardRows = 10;

  struct BoardRow {
    GameObject* row = nullptr;
    UiImage* face = nullptr;
    Text* rank = nullptr;
    Text* score = nullptr;
    Text* date = nullptr;
  };

  // --- set in the scene ---
  LocalGameService* games = nullptr;
  Popup* signIn = nullptr;  // button slots: 1 yes, 2 not now
  Popup* board = nullptr;   // button slot 1 closes
  Popup* toast = nullptr;   // says so after a yes
  Text* boardMode = nullptr;
  Text* boardEmpty = nullptr;  // shown when the board has no score yet
  Text* boardFooter = nullptr;  // the player's best when it is not among the rows shown
  std::vector<BoardRow> rows;   // kBoardRows of them
  Color rowColor{1, 1, 1, 0.06f};
  Color bestColor{0.961f, 0.651f, 0.137f, 0.35f};
  Color textColor{1, 1, 1, 1};
  Color bestTextColor{1.f, 0.827f, 0.306f, 1};

  // A scene that ends takes its components without lifecycle calls: the hooks go back here too.
  ~GameServiceScreens() override { Unhook(); }

  // The service's hooks.
  void AskPlayer(std::function<void(bool)> answer);
  void ShowBoard(const std::string& boardId);

 protected:
  void Awake() override;
  void OnDestroy() override { Unhook(); }

 private:
  void Answer(bool yes);
  // Takes the hooks back from the service and answers a question still open with "not now".
  void Unhook();
  bool hooked_ = false;
  // Every caller waiting for the question's answer; a second press that came before the
  // question showed gets the same answer.
  std::vector<std::function<void(bool)>> pending_;
};

}  // namespace qf
