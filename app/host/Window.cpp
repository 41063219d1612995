// Window: SDL start-up and the renderer choice.
#include "app/host/Window.h"

#if defined(__SANITIZE_ADDRESS__)
// The system libraries SDL opens for the window (D-Bus, the Mesa GL driver) keep a few allocations until the
// process ends; the leak checker of sanitised builds is told to overlook them, and only them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libGLX_mesa.so\n"; }
#endif

namespace tovan::host {

std::unique_ptr<Window> Window::Open(engine::Vector2Int pixels, std::string& problem) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    problem = SDL_GetError();
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow("Tovan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, pixels.x, pixels.y,
                                        SDL_WINDOW_RESIZABLE);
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
