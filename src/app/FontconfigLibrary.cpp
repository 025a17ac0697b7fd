/*
 * Opens fontconfig through LoadFirstOf and fills a table of function pointers with Bind. It is all
 * or nothing: one missing symbol closes the library and discards the table, so a non-null result
 * has every pointer set.
 */
#include "app/FontconfigLibrary.h"

#include "app/LoadedLibrary.h"

namespace qf {

std::unique_ptr<FontconfigLibrary> FontconfigLibrary::Load(std::string& error) {
  // The names the library goes by where the game is built.
  void* lib = LoadFirstOf({"libfontconfig.so.1", "libfontconfig.so", "libfontconfig.1.dylib"}, "fontconfig", error);
  if (!lib) return nullptr;
  auto f = std::make_unique<FontconfigLibrary>();
  std::string missing;
  // The chain stops at the first failure, so `missing` holds that one name.
  const bool all = Bind(lib, "FcInitLoadConfigAndFonts", f->InitLoadConfigAndFonts, missing) &&
                   Bind(lib, "FcConfigDestroy", f->ConfigDestroy, missing) &&
                   Bind(lib, "FcConfigSubstitute", f->ConfigSubstitute, missing) &&
                   Bind(lib, "FcDefaultSubstitute", f->DefaultSubstitute, missing) &&
                   Bind(lib, "FcFontMatch", f->FontMatch, missing) &&
                   Bind(lib, "FcPatternCreate", f->PatternCreate, missing) &&
                   Bind(lib, "FcPatternDestroy", f->PatternDestroy, missing) &&
                   Bind(lib, "FcPatternAddString", f->PatternAddString, missing) &&
                   Bind(lib, "FcPatternAddInteger", f->PatternAddInteger, missing) &&
                   Bind(lib, "FcPatternGetString", f->PatternGetString, missing) &&
                   Bind(lib, "FcPatternGetInteger", f->PatternGetInteger, missing);
  if (!all) {
    error = "fontconfig lacks " + missing;
    SDL_UnloadObject(lib);  // nothing of it ran yet
    return nullptr;
  }
  // The handle is let go without being closed, which keeps these pointers valid for the rest of
  // the run.
  return f;
}

}  // namespace qf
