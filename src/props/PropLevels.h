#pragma once
// The props open up as the player's highest level rises.
namespace qf {

inline constexpr int kFengHuoLunUnlockLevel = 3;
inline constexpr int kHunTianLingUnlockLevel = 10;
inline constexpr int kHuoJianQiangUnlockLevel = 20;

}  // namespace qf
