#pragma once
// Authored content (tables, configuration) is read from one folder, fixed at build time:
// the source tree for development builds, the install location for packaged ones.
#include <string>

namespace qf {

// `file` inside the content folder, e.g. ContentPath("config.json").
std::string ContentPath(const std::string& file);

}  // namespace qf
