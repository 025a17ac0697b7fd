#pragma once
// The current language's text for a label of the language table. Screens built before the
// registry exists (and tests that run without one) get `missing` instead.
#include <string>

namespace qf {

std::string Word(const std::string& label, const std::string& missing = "unset");

}  // namespace qf
