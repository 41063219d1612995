// Window: SDL start-up and the renderer choice.
#include "app/host/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#if defined(__SANITIZE_ADDRESS__)
// The system libraries SDL opens for the window (D-Bus, the Mesa GL driver) keep a few allocations until the
// process ends; the leak checker of sanitised builds is told to overlook them, and only them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n"; }
#endif

namespace tovan::host {
namespace {

/// The share of the usable height a window takes: the rest leaves room for the display's own bars.
constexpr float kDisplayShare = 0.9f;

/// SDL's drivers that draw into memory: with one of them there is nothing to see and nothing to click.
bool DrawsOnNoDisplay(const char* driver) {
  const std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

/// The first display's usable area: the whole of it where SDL cannot tell the desktop's bars.
SDL_Rect UsableArea() {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) SDL_GetDisplayBounds(0, &area);
  return area;
}

/// No display is named to SDL: neither of the variables that name one is set, and no driver is chosen.
bool NoDisplayNamed() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
}

}  // namespace

engine::Vector2Int FittedWindowPixels(engine::Vector2Int usable) {
  const int byHeight = static_cast<int>(static_cast<float>(usable.y) * kDisplayShare) / 16;
  const int byWidth = static_cast<int>(static_cast<float>(usable.x) * kDisplayShare) / 9;
  const int steps = std::max(1, std::min(byHeight, byWidth));
  return {9 * steps, 16 * steps};
}

std::unique_ptr<Window> Window::Open(std::string& problem) {
  // SDL would try each kind of display in turn (whose libraries print their own complaints) before settling on
  // one that draws nowhere.
  if (NoDisplayNamed()) {
    problem = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = SDL_GetError();
    return nullptr;
  }
  // Where no display answers, SDL falls back on a driver that draws into memory: a window there would run unseen.
  if (const char* driver = SDL_GetCurrentVideoDriver(); DrawsOnNoDisplay(driver)) {
    problem = std::string("no display: SDL found only its ") + driver + " driver";
    SDL_Quit();
    return nullptr;
  }
  const SDL_Rect area = UsableArea();
  const engine::Vector2Int pixels = FittedWindowPixels({area.w, area.h});
  SDL_Window* window = SDL_CreateWindow("Tovan", area.x + (area.w - pixels.x) / 2, area.y + (area.h - pixels.y) / 2,
                                        pixels.x, pixels.y, SDL_WINDOW_RESIZABLE);
  // Vsync paces the frames to the display; the software renderer is the fallback where nothing else works.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    problem = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
  SDL_Quit();
}

engine::Vector2Int Window::drawingPixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer, &width, &height);
  return {width, height};
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(_window, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

}  // namespace tovan::host
