// DesktopHost: the window's loop: events, one World step, the world and the interface drawn, presented.
#include "app/host/DesktopHost.h"

#include <algorithm>

#include "app/host/AdsRenderer.h"
#include "app/host/InputBridge.h"
#include "app/host/InterfaceRenderer.h"
#include "app/host/Launch.h"
#include "app/host/Screenshot.h"
#include "app/host/Window.h"
#include "app/host/WorldRenderer.h"
#include "platform/engine/Device.h"

namespace tovan::host {
namespace {

/// Measures the real frame time, and holds frames to the display's rate where the renderer cannot wait for it.
class FramePacer {
 public:
  explicit FramePacer(int hertz) : _period(1.0 / hertz) { Restart(); }

  /// Forgets the time that passed since the last frame (after a pause).
  void Restart() { _last = Now() - _period; }
  /// Seconds since the last frame began, at most kMaxFrameSeconds.
  float NextFrameSeconds() {
    double now = Now();
    double elapsed = now - _last;
    _last = now;
    return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(kMaxFrameSeconds)));
  }
  /// Sleeps away what is left of the frame's period; nothing when Present already waited for the display.
  void Wait() const {
    double left = _period - (Now() - _last);
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }

 private:
  static double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }

  double _period;
  double _last = 0.0;
};

struct WindowState {
  bool open = true;
  bool minimised = false;
};

void HandleWindowEvent(const SDL_Event& event, Launch& launch, WindowState& state) {
  if (event.type == SDL_QUIT) {
    state.open = false;
  } else if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_CLOSE:
        state.open = false;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        state.minimised = true;
        launch.Leave();
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (state.minimised) launch.Return();
        state.minimised = false;
        break;
      default:
        break;
    }
  }
}

void FollowDrawingSize(engine::Vector2Int pixels) {
  if (pixels.x != engine::Screen::width() || pixels.y != engine::Screen::height()) {
    engine::Screen::SetResolution(pixels.x, pixels.y);
  }
}

}  // namespace

int RunWindow(const HostOptions& options, const StartScene& scene, std::ostream& messages) {
  std::string problem;
  std::unique_ptr<Window> window = Window::Open(problem);
  if (!window) {
    messages << "tovan: cannot open a window (" << problem << "); where there is no display, run tovan --headless\n";
    return 1;
  }
  Launch launch(options, scene, window->drawingPixels(), messages);
  if (launch.Refused()) return 1;
  engine::Screen::SetRefreshRate(window->refreshRate());
  WorldRenderer worldDrawer(window->painter());
  InterfaceRenderer interfaceDrawer(window->painter());
  AdsRenderer adsDrawer(window->painter());
  InputBridge input;
  FramePacer pacer(window->refreshRate());
  WindowState state;
  for (int drawn = 0; !launch.QuitRequested();) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (!input.Handle(event, window->drawingPixels())) HandleWindowEvent(event, launch, state);
    }
    if (!state.open) break;
    if (state.minimised) {
      SDL_WaitEventTimeout(nullptr, 100);
      pacer.Restart();
      continue;
    }
    FollowDrawingSize(window->drawingPixels());
    launch.Step(pacer.NextFrameSeconds());
    worldDrawer.Draw(launch.world());
    interfaceDrawer.Draw();
    adsDrawer.Draw();
    if (options.frames && ++drawn >= *options.frames) {
      if (options.screenshotPath.empty()) break;
      problem = SaveScreenshot(window->painter().renderer(), options.screenshotPath);
      if (problem.empty()) break;
      messages << "tovan: cannot save the screenshot " << options.screenshotPath << " (" << problem << ")\n";
      return 1;
    }
    window->Present();
    pacer.Wait();
  }
  return 0;
}

}  // namespace tovan::host
