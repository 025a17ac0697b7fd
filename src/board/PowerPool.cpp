/*
 * Holds the gauge's charge but leaves the arithmetic to the core functions: a snapshot of the
 * fields goes in and only the resulting power is stored back. Each method that changes power then
 * refreshes the shown fraction.
 */
#include "board/PowerPool.h"

#include <algorithm>

#include "board/Player.h"
#include "core/PowerGauge.h"
#include "data/MasterManager.h"
#include "engine/Engine.h"

namespace qf {

void PowerPool::Start() {
  if (!player) player = engine().FindObjectOfType<Player>(true);
}

core::PowerGauge PowerPool::Gauge() const { return {totalPower, power, addPower, subtractPower}; }

void PowerPool::Show() { progressor = core::Progress(Gauge()); }

void PowerPool::AddPower() {
  power = core::AddPower(Gauge()).power;
  Show();
  const bool full = core::IsFull(Gauge());
  if (full) {
    const Inventory* inv = MasterManager::Inventory();
    // Once turtial is set, later full gauges do not open the hint again.
    if (inv && inv->bestScore == 0 && turtial == 0) {
      turtial = 1;
      if (clickTurial) clickTurial->SetActive(true);
    }
  }
  if (vfx) vfx->SetActive(full);
}

void PowerPool::DecPower() {
  if (core::IsFull(Gauge())) return;  // a full gauge keeps its charge until it is spent
  power = core::DecPower(Gauge()).power;
  Show();
}

void PowerPool::Reset() {
  power = core::Reset(Gauge()).power;
  Show();
  if (vfx) vfx->SetActive(false);
}

void PowerPool::Restore(int charge) {
  // A negative charge becomes 0, but nothing caps it above, so an over-full gauge resumes
  // over-full.
  power = std::max(charge, 0);
  Show();
  if (vfx) vfx->SetActive(core::IsFull(Gauge()));
}

bool PowerPool::IsFull() const { return core::IsFull(Gauge()); }

}  // namespace qf
