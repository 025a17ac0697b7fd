/*
 * Each step changes its own copy of the gauge and returns it, so the caller must store the result.
 */
#include "core/PowerGauge.h"

namespace qf::core {

PowerGauge AddPower(PowerGauge gauge) {
  if (gauge.power < gauge.totalPower)
    gauge.power += gauge.addPower;
  else
    gauge.power = gauge.totalPower;
  return gauge;
}

PowerGauge DecPower(PowerGauge gauge) {
  if (IsFull(gauge)) return gauge;
  gauge.power -= gauge.subtractPower;
  if (gauge.power < 0) gauge.power = 0;
  return gauge;
}

PowerGauge Reset(PowerGauge gauge) {
  gauge.power = 0;
  return gauge;
}

bool IsFull(const PowerGauge& gauge) { return gauge.power >= gauge.totalPower; }

float Progress(const PowerGauge& gauge) {
  return gauge.totalPower > 0 ? static_cast<float>(gauge.power) / static_cast<float>(gauge.totalPower) : 0.f;
}

}  // namespace qf::core
