#pragma once
// Every text the player sees, by label, in the language of the settings at the moment of
// asking. The table is read once per run from the "language-config" CSV resource.
#include <string>
#include <vector>

#include "data/Settings.h"
#include "data/TextConfig.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace qf {

class TextRepo {
 public:
  // `tablePath` is the language table's file (the game passes ContentPath("language-config.csv")).
  TextRepo(const Settings& settings, Log& log, std::string tablePath);

  // True once the table holds at least one row.
  bool IsConfigLoaded() const;

  // Reads the table unless it is already loaded; returns IsConfigLoaded() afterwards.
  // Columns by position: label, English, Simplified, Traditional; more are ignored. A missing
  // or unreadable file logs an error and leaves the table empty, so a later call tries again.
  // A row with fewer than four values logs an error and ends the reading there: the rows
  // before it stay, and the table is not read again in this run.
  bool LoadLanguageTable();

  // The first row with exactly this label (case-sensitive), in the current language;
  // "unset" when no row carries it or the table is not read yet.
  std::string GetTextByLabel(const std::string& label) const;

  const std::vector<TextConfig>& configs() const { return _configs; }

 private:
  const Settings& settings_;
  Log& log_;
  std::string tablePath_;
  std::vector<TextConfig> _configs;
};

// The loading routine that screens start when they come into being: reads the table (once per
// run, see LoadLanguageTable), then waits one frame. `repo` must outlive the routine.
Routine ReadLanguageConfig(TextRepo& repo);

}  // namespace qf
