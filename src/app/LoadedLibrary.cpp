/*
 * Tries the names in order; when all fail, `error` carries SDL's reason for the last one.
 */
#include "app/LoadedLibrary.h"

namespace qf {

void* LoadFirstOf(std::initializer_list<const char*> names, const char* what, std::string& error) {
  for (const char* name : names)
    if (void* lib = SDL_LoadObject(name)) return lib;
  error = std::string(what) + " could not be loaded (" + SDL_GetError() + ")";
  return nullptr;
}

}  // namespace qf
