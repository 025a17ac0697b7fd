#include "tasks/TaskButton.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tasks/TaskModel.h"

namespace qf {

std::string TaskButton::FormatLeft(std::int64_t ticks) {
  // Past the limit the label goes on counting the time since, the way a span prints without
  // its sign; the magnitude is taken in unsigned arithmetic so that no span can overflow.
  const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const std::uint64_t secs = magnitude / static_cast<std::uint64_t>(kTicksPerSecond);
  return fmt::format("{:02}:{:02}:{:02}", secs / 3600 % 24, secs / 60 % 60, secs % 60);
}

void TaskButton::Awake() {
  if (!uiButton) uiButton = gameObject().GetComponent<Button>();
  if (!label)
    if (GameObject* child = gameObject().FindChild("Text")) label = child->GetComponent<Text>();
}

void TaskButton::FixedUpdate() {
  if (!task || task->Status != TaskStatus::Ready || !label) return;
  label->text = FormatLeft(task->EndTime() - engine().LocalNowTicks());
}

}  // namespace qf
