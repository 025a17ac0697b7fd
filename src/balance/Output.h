#pragma once
// What a run leaves in its folder: rounds.csv, turns.csv and summary.json (docs/sim.md).
#include <iosfwd>
#include <string>
#include <vector>

#include "balance/Simulation.h"

namespace qf::balance {

struct ModeRun {
  SimSettings settings;
  SimResult result;
};

// Linear interpolation between the closest ranks (numpy's default), of values already sorted.
double Quantile(const std::vector<double>& sorted, double q);

void WriteRoundsHeader(std::ostream& out);
void WriteRounds(std::ostream& out, const ModeRun& run);
void WriteTurnsHeader(std::ostream& out);
void WriteTurns(std::ostream& out, const ModeRun& run);
void WriteSummary(std::ostream& out, const std::vector<ModeRun>& runs);

// All three files into `dir`, created if missing. An empty answer is success, else the error.
std::string WriteRunFolder(const std::string& dir, const std::vector<ModeRun>& runs);

}  // namespace qf::balance
