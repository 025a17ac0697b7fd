#pragma once
// `quillfall --bench`: what a frame costs, how long the game takes to show its first frame, and
// how much memory a long session needs. Results go to stdout as plain lines.
#include <string>

namespace qf {

// `which` is frame, startup, memory or all. Returns the process exit code.
int RunBench(const std::string& which);

// VmHWM (peak resident memory) of this process in KiB from /proc/self/status; -1 if unknown.
long PeakResidentKiB();
// The process's resident size now (VmRSS), in KiB; -1 when unknown.
long ResidentKiB();

}  // namespace qf
