// The floor the game's start-up is measured against: a bare SDL2 + SDL2_ttf program that opens
// a 540 x 960 window, draws 80 rounded rectangles and one line of Chinese text, presents once
// and ends. Usage: bare_sdl [FONT_FILE]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <vector>

namespace {

// A filled rounded rectangle as one triangle fan: centre plus a quarter circle per corner.
void FillRounded(SDL_Renderer* r, float x, float y, float w, float h, float radius, SDL_Color c) {
  constexpr int kSteps = 8;
  std::vector<SDL_Vertex> v;
  const SDL_Vertex centre{{x + w / 2, y + h / 2}, c, {0, 0}};
  const float cx[4] = {x + w - radius, x + radius, x + radius, x + w - radius};
  const float cy[4] = {y + radius, y + radius, y + h - radius, y + h - radius};
  std::vector<SDL_FPoint> rim;
  for (int corner = 0; corner < 4; ++corner)
    for (int s = 0; s <= kSteps; ++s) {
      const float a = static_cast<float>(M_PI / 2 * (corner + static_cast<float>(s) / kSteps));
      rim.push_back({cx[corner] + radius * std::cos(a), cy[corner] - radius * std::sin(a)});
    }
  for (std::size_t i = 0; i < rim.size(); ++i) {
    v.push_back(centre);
    v.push_back({rim[i], c, {0, 0}});
    v.push_back({rim[(i + 1) % rim.size()], c, {0, 0}});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const char* font = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  // The game's own choice on a display without a GPU (Xvfb): SDL's software framebuffer, not
  // OpenGL rasterised by the CPU, whose libraries alone would make this floor no floor at all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  TTF_Font* face = TTF_OpenFont(font, 32);
  if (!renderer || !face) return 1;
  SDL_SetRenderDrawColor(renderer, 30, 33, 64, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < 80; ++i) {
    const SDL_Color c{static_cast<Uint8>(40 + i * 2), static_cast<Uint8>(200 - i), 180, 255};
    FillRounded(renderer, static_cast<float>(20 + (i % 8) * 64), static_cast<float>(120 + (i / 8) * 64), 58, 58, 10, c);
  }
  SDL_Surface* text = TTF_RenderUTF8_Blended(face, "\xE6\xAC\xA2\xE8\xBF\x8E Quillfall \xE6\x96\xB9\xE5\x9D\x97", {255, 255, 255, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (!texture) return 1;
  const SDL_Rect at{40, 40, text->w, text->h};
  SDL_RenderCopy(renderer, texture, nullptr, &at);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  TTF_CloseFont(face);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
