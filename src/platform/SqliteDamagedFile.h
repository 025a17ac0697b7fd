#pragma once
// Moving a damaged store out of the way without destroying it: the player's data may still be
// recoverable by hand, so the file is renamed, never deleted.
#include <cstdint>
#include <string>

namespace qf {

// "YYYYMMDD-HHMMSS" for local wall-clock ticks: 100 ns units since 0001-01-01 00:00:00 in the
// proleptic Gregorian calendar. Fractions of a second are dropped, not rounded.
std::string DamagedStamp(std::int64_t localTicks);

struct MoveAsideResult {
  bool ok = false;
  std::string movedTo;  // the new name of the main file
  std::string error;    // on failure
};

enum class RenameResult { kDone, kTaken, kFailed };
// Renames `from` to `to` only if nothing exists under `to`, in one step, so that no file can
// slip in between a check and the rename and be overwritten. kTaken leaves both names as they
// were; on kFailed errno says why. Where the file system cannot rename that way, a hard link
// and an unlink do the same; where it has neither, the move fails rather than risk a file.
RenameResult RenameWithoutReplacing(const std::string& from, const std::string& to);

// Renames `path` to "<path>.damaged-<stamp>", or the first free "...-1", "...-2". A journal or
// write-ahead log SQLite could not deal with (it may not write a read-only file) moves with it
// under the new name, and a shared-memory index is removed, so nothing of the old file is left
// for the fresh store to pick up.
MoveAsideResult MoveDamagedFileAside(const std::string& path, std::int64_t localTicks);

}  // namespace qf
