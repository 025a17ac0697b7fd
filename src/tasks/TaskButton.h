#pragma once
// One button of the menu's task row: while its task is Ready, its label counts down the time
// left before the task runs out.
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace qf {

class Button;
class Text;
struct Task;

class TaskButton : public ComponentT<TaskButton> {
 public:
  Button* uiButton = nullptr;  // found on the same object when the component comes into being
  Task* task = nullptr;        // set by the menu when it makes the button
  Text* label = nullptr;       // the button's child "Text"; found with the button

  // "hh:mm:ss" of a span: the hours within the day (whole days are not shown), no sign.
  static std::string FormatLeft(std::int64_t ticks);

 protected:
  void Awake() override;
  void FixedUpdate() override;
};

}  // namespace qf
