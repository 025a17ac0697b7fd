#pragma once
// Whole-file reads and appends through C stdio. The game reads its content and writes its
// event log with these rather than with iostreams: the first stream a program makes sets up
// the C++ locale machinery, which alone keeps some 450 KiB of the standard library resident
// for the whole run, and nothing the game reads needs a locale.
#include <string>
#include <string_view>

#include "engine/Result.h"

namespace qf {

// The file's bytes as they are, or why they could not be read (naming the path).
Result<std::string> ReadWholeFile(const std::string& path);
// Appends `bytes` and flushes them to the system; false (errno says why) when the file could
// not be opened or the bytes were not all written.
bool AppendToFile(const std::string& path, std::string_view bytes);

}  // namespace qf
