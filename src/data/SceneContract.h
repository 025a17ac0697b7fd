#pragma once
// The names the code shares with the authored scenes and content: sounds, skeleton clips,
// animator parameters, popups and navigation nodes. A name spelled in two places drifts; here
// it is spelled once, and the start-up check compares the sounds against the configured table.
#include <array>
#include <string_view>

namespace qf {

namespace sound {
inline constexpr const char* kRoundStart = "开始";
inline constexpr const char* kClear = "消除";
inline constexpr const char* kLevelUp = "升级";
inline constexpr const char* kDrop = "下落1";
inline constexpr const char* kFengHuoLun = "风火轮";
inline constexpr const char* kHuoJianQiang = "火尖枪";
inline constexpr const char* kHunTianLing = "混天绫";
inline constexpr const char* kThunder = "惊雷";
inline constexpr const char* kUnlock = "解锁";
inline constexpr const char* kClick = "点击";
// The combo sounds for a combo count of 2, 3, ... 10, and 11 or more.
inline constexpr std::array<const char*, 10> kCombo = {"combo1", "combo2", "combo3", "4", "5",
                                                       "6",      "7",      "8",      "9", "10"};
// Every sound played through the effects database, for the start-up check.
inline constexpr std::array<const char*, 20> kAllEffects = {
    kRoundStart, kClear, kLevelUp, kDrop, kFengHuoLun, kHuoJianQiang, kHunTianLing, kThunder, kUnlock, kClick,
    kCombo[0],   kCombo[1], kCombo[2], kCombo[3], kCombo[4], kCombo[5], kCombo[6], kCombo[7], kCombo[8], kCombo[9]};
// The game screen's music, played from its own database past the effects manager.
inline constexpr const char* kBgm = "Quillfall_BGM";
}  // namespace sound

namespace clip {
inline constexpr const char* kDrop = "drop";
inline constexpr const char* kShake = "shake";
inline constexpr const char* kStill = "pink1still";
inline constexpr const char* kLight = "light";
}  // namespace clip

// Animator triggers and parameters of the game screen.
namespace anim {
inline constexpr const char* kTurnRed = "turn red";
inline constexpr const char* kTurnBlue = "turn blue";
inline constexpr const char* kTurnNormal = "turn normal";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kIsActive = "isActive";
inline constexpr const char* kMouseState = "MouseState";
}  // namespace anim

namespace popup {
inline constexpr const char* kLevelUp = "Level Up";
inline constexpr const char* kNewRecord = "NewRecord";
inline constexpr const char* kScoreTips = "ScoreTips";
inline constexpr const char* kRushRule = "Rush Rule";
inline constexpr const char* kMoveRule = "Move Rule";
inline constexpr const char* kDiamondResurrect = "Diamond Resurrect Popup";
inline constexpr const char* kRvResurrect = "Rv Resurrect Popup";
inline constexpr const char* kGameOverText = "Game Over Text";
inline constexpr const char* kSettlement = "Settlement";
inline constexpr const char* kNewSettlement = "New Settlement";
inline constexpr const char* kRvPopup = "Rv Popup";
// The shell: menu, settings, rating, language and unlocks, and the game screen's pause panel.
inline constexpr const char* kPausePanel = "Pause Panel";
inline constexpr const char* kSettings = "Settings";
inline constexpr const char* kFeedback = "Feedback";
inline constexpr const char* kToast = "Toast";
inline constexpr const char* kLanguage = "Language Popup";
inline constexpr const char* kRushUnlockTip1 = "Rush Unlock Tip 1";
inline constexpr const char* kRushUnlockTip2 = "Rush Unlock Tip 2";
inline constexpr const char* kMoveUnlockTip1 = "Move Unlock Tip 1";
inline constexpr const char* kMoveUnlockTip2 = "Move Unlock Tip 2";
inline constexpr const char* kUnlockNotice = "Unlock Mode Notice";
inline constexpr const char* kStore = "Store";
inline constexpr const char* kTask = "Task";
// The local game service's screens on the menu.
inline constexpr const char* kSignIn = "Sign In";
inline constexpr const char* kLeaderboard = "Leaderboard";
inline constexpr const char* kRvReward = "Rv Reward";
inline constexpr const char* kRvNotFinish = "Rv Not Finish";
inline constexpr const char* kPropsUnlock = "Props Unlock";
// The game screen's store page, where a short payment sends the player.
inline constexpr const char* kStoreUi = "Store UI";
}  // namespace popup

namespace node {
inline constexpr const char* kGameGraph = "Classic Node";
inline constexpr const char* kClassicUi = "Classic UI";
inline constexpr const char* kRushUi = "Rush UI";
inline constexpr const char* kMoveUi = "Move UI";
// The menu's graph, and its node that starts a round of the chosen mode.
inline constexpr const char* kMenuGraph = "Menu Node";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kStore = "Store UI";
inline constexpr const char* kPropPreparing = "Prop Preparing UI";
inline constexpr const char* kBuyLightning = "BuyLightning UI";
inline constexpr const char* kBuyColorClear = "BuyColorClear UI";
inline constexpr const char* kBuyKibbler = "BuyKibbler UI";
inline constexpr const char* kBack = "Pause Sound Back";
inline constexpr const char* kRestart = "Pause Sound Restart";
}  // namespace node

// Controls are named after the operation they are bound to, so a script or a test can press
// them by it; a control bound to an operation with an argument adds it after a space.
namespace op {
inline constexpr const char* kOnclickFlash = "OnclickFlash";
inline constexpr const char* kOnclickSameColor = "OnclickSameColor";
inline constexpr const char* kOnclickHammer = "OnclickHammer";
inline constexpr const char* kBuyFlash = "BuyFlash";
inline constexpr const char* kBuySameColor = "BuySameColor";
inline constexpr const char* kBuyHammer = "BuyHammer";
// The menu's task row: one button per current task, and the collect button of "Task".
inline constexpr const char* kOpenTask = "OpenTask";
inline constexpr const char* kGetReward = "GetReward";
}  // namespace op

// The canvases popups may be moved onto.
namespace canvas {
inline constexpr const char* kMainMenu = "Main Menu";
inline constexpr const char* kClassic = "Classic";
}  // namespace canvas

// Animator triggers of the menu's lock covers.
namespace lockanim {
inline constexpr const char* kShake = "shake";
inline constexpr const char* kOpen = "open";
}  // namespace lockanim

}  // namespace qf
