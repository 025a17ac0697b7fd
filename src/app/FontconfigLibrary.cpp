#include "app/FontconfigLibrary.h"

#include <SDL.h>

namespace qf {

namespace {
// The names the library goes by where the game is built.
constexpr const char* kNames[] = {"libfontconfig.so.1", "libfontconfig.so", "libfontconfig.1.dylib"};

template <class F>
bool Bind(void* lib, const char* name, F& fn, std::string& missing) {
  fn = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  if (!fn) missing = name;
  return fn != nullptr;
}
}  // namespace

std::unique_ptr<FontconfigLibrary> FontconfigLibrary::Load(std::string& error) {
  void* lib = nullptr;
  for (const char* name : kNames)
    if ((lib = SDL_LoadObject(name)) != nullptr) break;
  if (!lib) {
    error = std::string("fontconfig could not be loaded (") + SDL_GetError() + ")";
    return nullptr;
  }
  auto f = std::make_unique<FontconfigLibrary>();
  std::string missing;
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
  return f;
}

}  // namespace qf
