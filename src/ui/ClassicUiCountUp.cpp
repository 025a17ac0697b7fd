// The count-up of number texts (the diamond counter here, the results page's coins later).
#include <charconv>
#include <cstdint>

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "ui/ClassicUiController.h"

namespace qf {

namespace {
constexpr float kDiamondCountUpSeconds = 1.5f;
}

Routine ClassicUiController::TextIncrease(Text* text, int from, int to, float totalTime, std::string prefix) {
  if (!text) co_return;
  // The text may go with its object while we count; its object's id tells us.
  const std::uint64_t id = text->gameObject().id();
  const double steps = static_cast<double>(totalTime) / kTextIncreasePeriod;
  // No time to count in: the target at once rather than a division by zero.
  std::int64_t interval = steps > 0 ? static_cast<std::int64_t>((static_cast<double>(to) - from) / steps) : 0;
  if (interval == 0) interval = 1;
  std::int64_t current = steps > 0 ? from : to;
  for (;;) {
    GameObject* o = engine().FindById(id);
    if (!o || o->destroyRequested()) co_return;
    if (current >= to) {
      text->text = prefix + std::to_string(to);
      co_return;
    }
    text->text = prefix + std::to_string(current);
    current += interval;
    co_await Wait(kTextIncreasePeriod);
  }
}

void ClassicUiController::UpdateDiamond() {
  const Inventory* inv = MasterManager::Inventory();
  if (!diamondText || !inv) return;
  const std::string& shown = diamondText->text;
  int from = 0;
  const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), from);
  if (ec != std::errc() || end != shown.data() + shown.size()) {
    // Counting from a made-up start would show the player numbers that never were.
    engine().log().Error("diamond counter does not hold a number: '" + shown + "'");
    from = inv->diamond;
  }
  StartCoroutine(TextIncrease(diamondText, from, inv->diamond, kDiamondCountUpSeconds, ""));
}

}  // namespace qf
