#pragma once
// The registry's services as one call each, for screens and effects that only speak, sound,
// report or ask the mode. Built before the registry exists (and in tests that run without one), a text lookup
// gets `missing` and a sound or an event goes nowhere.
#include <string>

#include "core/Mode.h"

namespace qf {

// The current language's text for a label of the language table.
std::string Word(const std::string& label, const std::string& missing = "unset");
void PlaySound(const char* name);
// An event for the attribution and analytics log.
void LogEvent(const char* name);
// The mode being played or chosen; Classic before the settings exist.
Mode CurrentMode();

}  // namespace qf
