#pragma once
// fontconfig, loaded only when the game's packaged typeface is missing and fontconfig must be
// asked where another one is. Linked with the program it was mapped and relocated at every
// start (some 100 KiB resident for the whole run) while a machine with the packaged face never
// calls it. Once loaded it stays loaded for the process, like SDL_mixer (SdlMixerLibrary.h).
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace qf {

struct FontconfigLibrary {
  // The library and every function the font search calls, or null with the reason in `error`.
  static std::unique_ptr<FontconfigLibrary> Load(std::string& error);

  decltype(&FcInitLoadConfigAndFonts) InitLoadConfigAndFonts = nullptr;
  decltype(&FcConfigDestroy) ConfigDestroy = nullptr;
  decltype(&FcConfigSubstitute) ConfigSubstitute = nullptr;
  decltype(&FcDefaultSubstitute) DefaultSubstitute = nullptr;
  decltype(&FcFontMatch) FontMatch = nullptr;
  decltype(&FcPatternCreate) PatternCreate = nullptr;
  decltype(&FcPatternDestroy) PatternDestroy = nullptr;
  decltype(&FcPatternAddString) PatternAddString = nullptr;
  decltype(&FcPatternAddInteger) PatternAddInteger = nullptr;
  decltype(&FcPatternGetString) PatternGetString = nullptr;
  decltype(&FcPatternGetInteger) PatternGetInteger = nullptr;
};

}  // namespace qf
