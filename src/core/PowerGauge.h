#pragma once
// The power gauge's arithmetic: every combo fills it, every turn without a clear drains it.

namespace qf::core {

struct PowerGauge {
  int totalPower = 80;
  int power = 0;
  int addPower = 10;
  int subtractPower = 10;
  friend bool operator==(const PowerGauge&, const PowerGauge&) = default;
};

// AddPower: below full, add addPower, not capped (75 + 10 is 85 and counts as full); at or above
// full, the charge becomes totalPower.
PowerGauge AddPower(PowerGauge gauge);
// DecPower: a full gauge keeps its charge; otherwise subtractPower goes, not below 0.
PowerGauge DecPower(PowerGauge gauge);
// Reset: empty.
PowerGauge Reset(PowerGauge gauge);
bool IsFull(const PowerGauge& gauge);
// The fraction the indicator shows: power / totalPower (more than 1 while over-full); 0 for a
// gauge without capacity.
float Progress(const PowerGauge& gauge);

}  // namespace qf::core
