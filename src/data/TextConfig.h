#pragma once
// One row of the language table: a label and its text in each of the game's languages.
#include <string>

namespace qf {

struct TextConfig {
  std::string Label;
  std::string English;
  std::string Chinese;  // Simplified
  std::string TraditionalChinese;
};

}  // namespace qf
