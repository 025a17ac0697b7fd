#pragma once
// A broken property in a fuzz target: say what and where, then stop, so libFuzzer keeps the
// input that did it.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qf::fuzz {

[[noreturn]] inline void Fail(const std::string& what, const std::string& detail = "") {
  std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what.c_str(), detail.c_str());
  std::abort();
}

inline void Check(bool ok, const std::string& what, const std::string& detail = "") {
  if (!ok) Fail(what, detail);
}

}  // namespace qf::fuzz
