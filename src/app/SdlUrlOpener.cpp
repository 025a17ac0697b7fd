/*
 * Passes each address to SDL_OpenURL; a nonzero result logs SDL_GetError's text.
 */
#include "app/SdlUrlOpener.h"

#include <SDL.h>

namespace qf {

void SdlUrlOpener::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) log_.Error("could not open " + url + ": " + SDL_GetError());
}

}  // namespace qf
