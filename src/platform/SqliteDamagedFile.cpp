#include "platform/SqliteDamagedFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/PathOps.h"

namespace qf {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsPerDay = 86'400;
// Enough for a damaged store every second of a day; beyond that something else is wrong.
constexpr int kMaxSuffix = 100'000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

struct CivilDate {
  std::int64_t year;
  int month;
  int day;
};

// Days since 0001-01-01 to a date, counting in 400-year eras that start on 1 March so the
// leap day falls at the end of each year.
CivilDate CivilFromDays(std::int64_t daysSinceYearOne) {
  const std::int64_t z = daysSinceYearOne + 306;  // days since 0000-03-01
  const std::int64_t era = FloorDiv(z, 146'097);
  const std::int64_t dayOfEra = z - era * 146'097;                                                 // [0, 146096]
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;  // [0, 399]
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                 // [0, 11]
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  return CivilDate{yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// SQLite deals with a journal only where it may write the file. Where it may not (a read-only
// file keeps a -wal and a -shm made with its own permissions), the companions stay under the
// old name: they belong to the moved file, and left there they would stop the fresh store from
// writing or be replayed into it. The write-ahead log and a rollback journal go with the file,
// so the two can still be opened together; the shared-memory index is rebuilt from them and
// goes. A companion that cannot follow is removed rather than left to the fresh store.
void MoveCompanions(const std::string& path, const std::string& movedTo) {
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string from = path + suffix;
    if (!PathExists(from)) continue;
    if (RenameWithoutReplacing(from, movedTo + suffix) != RenameResult::kDone) unlink(from.c_str());
  }
  unlink((path + "-shm").c_str());
}

}  // namespace

std::string DamagedStamp(std::int64_t localTicks) {
  const std::int64_t seconds = FloorDiv(localTicks, kTicksPerSecond);
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const std::int64_t secondOfDay = seconds - days * kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", date.year, date.month, date.day, secondOfDay / 3600,
                     secondOfDay / 60 % 60, secondOfDay % 60);
}

RenameResult RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return RenameResult::kDone;
  if (errno == EEXIST) return RenameResult::kTaken;
  // Only a file system (or kernel) without the flag goes on to the hard link below.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return RenameResult::kFailed;
#endif
  // A hard link never replaces an existing name either; the old name then goes.
  if (link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return RenameResult::kTaken;
    // A file system without hard links (the browser's) gets the name claimed first by creating
    // it exclusively, so that the plain rename then replaces only the empty claim of our own.
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != ENOTSUP) return RenameResult::kFailed;
    const int claim = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (claim < 0) return errno == EEXIST ? RenameResult::kTaken : RenameResult::kFailed;
    close(claim);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
      const int saved = errno;
      unlink(to.c_str());
      errno = saved;
      return RenameResult::kFailed;
    }
    return RenameResult::kDone;
  }
  if (unlink(from.c_str()) != 0) {
    const int saved = errno;
    unlink(to.c_str());  // leave things as they were: the damaged file under its own name
    errno = saved;
    return RenameResult::kFailed;
  }
  return RenameResult::kDone;
}

MoveAsideResult MoveDamagedFileAside(const std::string& path, std::int64_t localTicks) {
  MoveAsideResult result;
  const std::string base = path + ".damaged-" + DamagedStamp(localTicks);
  // Each name is tried by the rename itself, so a file that appears under a name between two
  // looks is never overwritten: the rename refuses it and the next name is tried.
  for (int suffix = 0; suffix <= kMaxSuffix; ++suffix) {
    const std::string candidate = suffix == 0 ? base : fmt::format("{}-{}", base, suffix);
    switch (RenameWithoutReplacing(path, candidate)) {
      case RenameResult::kDone:
        MoveCompanions(path, candidate);
        result.ok = true;
        result.movedTo = candidate;
        return result;
      case RenameResult::kTaken:
        continue;
      case RenameResult::kFailed:
        result.error = fmt::format("renaming to '{}' failed: {}", candidate, std::strerror(errno));
        return result;
    }
  }
  result.error = fmt::format("every name from '{}' to '{}-{}' is taken", base, base, kMaxSuffix);
  return result;
}

}  // namespace qf
