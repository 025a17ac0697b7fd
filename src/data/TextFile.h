#pragma once
// Whole-file reads of authored text resources; a file that cannot be read is an error value
// naming the path, for the caller to log.
#include <string>

#include "engine/Result.h"

namespace qf {

Result<std::string> ReadTextFile(const std::string& path);

}  // namespace qf
