#pragma once
// The few path operations the game makes, through POSIX calls. std::filesystem would do the
// same, but its code in the shared standard library sits apart from the rest the game uses,
// and calling it keeps some 300 KiB more of that library resident for the whole run.
#include <cstdint>
#include <optional>
#include <string>

namespace qf {

bool IsFolder(const std::string& path);
bool IsRegularFile(const std::string& path);
// Anything there (a link counts by what it points to).
bool PathExists(const std::string& path);
std::optional<std::uintmax_t> FileSize(const std::string& path);
// The folder and every missing folder above it; "" when they are there (or were made),
// otherwise why not.
std::string MakeFolders(const std::string& path);
// Everything before the last separator ("/" for a file in the root, "" for a bare name).
std::string ParentFolder(const std::string& path);
// `folder` and `name` with exactly one separator between them; `name` alone when `folder` is empty.
std::string JoinPath(const std::string& folder, const std::string& name);
// The target of a symbolic link, or "" when `path` is not one.
std::string LinkTarget(const std::string& path);

}  // namespace qf
