// LoadingScreen: the main-scene flow, the intro-scene flow and the progress feed.
#include "ui/screens/LoadingScreen.h"

#include <algorithm>

#include "animation/base/BaseActionScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ProgressScript.h"
#include "kernel/core/Kernel.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/rx/FrameSources.h"
#include "platform/rx/Operators.h"
#include "ui/screens/ScreenRoot.h"

namespace tovan {
namespace {

// Runs the two ways a launch gets past loading. In the main scene, StartLoad plays the loaders,
// waits for the kernel and ends in OnFinishLoading, which the screen root listens for. In an intro
// scene, Start runs IeLoadScene instead, which drives the progress displays itself and brings in
// the main scene behind a black image. Both report through static flags of ScreenRoot, which the
// main scene's root reads to decide whether to show a loading screen and wait for it.
constexpr float kIntroSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LoadingScreen::Start() {
  BaseScreen::Start();
  if (!autoLoadScene.empty()) StartCoroutine(IeLoadScene(autoLoadScene));
}

// ---- Main scene ----------------------------------------------------------------------------------------------------

void LoadingScreen::StartLoad(bool setInitialized) {
  BaseScreen::SetIsInitialized(setInitialized);
  // With no loaders the flag is set before the kernel is waited for, so a root that checks it on
  // kernel load goes straight on instead of waiting for OnLoaded. A list holding only null entries
  // is not empty and does not take this shortcut.
  if (rxLoadings.empty()) ScreenRoot::SetFinishLoading(true);
  std::vector<rx::Observable<rx::Unit>> loaders;
  for (const auto& loader : rxLoadings) {
    if (loader) loaders.push_back(loader->IO_AnimatorInThenOut());
  }
  engine::Ref<LoadingScreen> self(this);
  // Held by the screen's own group rather than a routine on it: the flow must finish even while the screen is
  // hidden behind the next one.
  _flow.Add(rx::WhenAll(std::move(loaders))
                .ContinueWith([](const rx::Unit&) { return rx::FromCoroutine(&LoadingScreen::WaitKernelReady); })
                .Subscribe([self](const rx::Unit&) {
                  if (self) self->FinishAfterKernelReady();
                }));
}

void LoadingScreen::FinishAfterKernelReady() {
  tovan::ScreenRoot* root = ScreenRoot();
  if (!transition || !root) {
    OnFinishLoading();
    return;
  }
  // While this is set, ScreenRoot::Show switches instantly, so a screen shown as loading finishes
  // appears under the running transition instead of starting a second one.
  root->SetIsInTransition(true);
  engine::Ref<LoadingScreen> self(this);
  engine::Ref<tovan::ScreenRoot> rootRef(root);
  rx::Observable<rx::Unit> finish = rx::FromCoroutine([self]() -> engine::Routine {
    if (self) co_await self->IeFinishLoading();
  });
  // Order matters: cover, finish loading, uncover, and only on completion clear the transition
  // flag.
  _flow.Add(root->Transition(true)
                .ContinueWith([finish](const rx::Unit&) { return finish; })
                .ContinueWith([rootRef](const rx::Unit&) {
                  return rootRef ? rootRef->Transition(false) : rx::Return(rx::Unit{});
                })
                .Subscribe([](const rx::Unit&) {}, nullptr,
                           [rootRef] {
                             if (rootRef) rootRef->SetIsInTransition(false);
                           }));
}

// Static, so the flow can wait without a live screen; a kernel that is already ready costs no
// frame.
engine::Routine LoadingScreen::WaitKernelReady() {
  while (!Kernel::IsReady()) co_await engine::NextFrame{};
}

engine::Routine LoadingScreen::IeFinishLoading() {
  co_await engine::NextFrame{};
  OnFinishLoading();
}

void LoadingScreen::OnFinishLoading() {
  engine::Debug::Log("finish loading", this);
  ScreenRoot::SetFinishLoading(true);
  // A second call still sets the flag above but emits nothing, which keeps OnLoaded to a single
  // value.
  if (_loadedSent) return;
  _loadedSent = true;
  _onLoaded.OnNext(true);
  _onLoaded.OnCompleted();
}

// ---- Progress ------------------------------------------------------------------------------------------------------

void LoadingScreen::SetProgress(float value) {
  for (const auto& display : progress) {
    if (display) display->OnChanged(value);
  }
}

void LoadingScreen::InjectProgress(const std::shared_ptr<rx::FloatReactiveProperty>& property) {
  // Drops the previous feed first, so two properties never drive the displays together; a null
  // property just stops the feed.
  _disposable.Set({});
  if (!property) return;
  engine::Ref<LoadingScreen> self(this);
  _disposable.Set(property->AsObservable().TakeUntilDisable(this).Subscribe([self](const float& value) {
    if (!self) return;
    // A value of 1.2 reaches the displays as 1.0, and the line below then ends the feed.
    self->SetProgress(std::min(value, 1.0f));
    if (value >= 1.0f) self->_disposable.Set({});
  }));
}

// ---- Intro scene ---------------------------------------------------------------------------------------------------

engine::Routine LoadingScreen::IeLoadScene(std::string sceneName) {
  // Set before the main scene exists: its root's Setup reads it and skips its own loading screen.
  ScreenRoot::SetLoadFromIntroScene(true);
  // Read before the additive load, while the intro scene is surely the active one; the unload at
  // the end needs it.
  int introIndex = engine::SceneManager::GetActiveScene().buildIndex();
  float elapsed = 0.0f;
  // Shows the time so far, then adds the frame, so the first value is 0. Time counts only when
  // this runs: the waits for the load and the kernel do not advance the bar.
  auto progressStep = [this, &elapsed] {
    SetProgress(elapsed / kIntroSeconds);
    elapsed += engine::Time::deltaTime();
  };
  progressStep();
  co_await engine::NextFrame{};
  // 0.35 of 1.5 s is 0.525 s; the load starts only then, with the bar near 35 %.
  const float firstMark = 0.35f * kIntroSeconds;
  while (elapsed < firstMark) {
    progressStep();
    co_await engine::NextFrame{};
  }
  std::shared_ptr<engine::AsyncOperation> load =
      engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  // Holds the loaded scene back until the screen is black. The operation cannot finish while held,
  // so the loop below leaves on the progress threshold instead.
  load->SetAllowSceneActivation(false);
  while (!load->isDone() && load->progress() < 0.899f) co_await engine::NextFrame{};
  const float secondMark = 0.6f * kIntroSeconds;
  while (elapsed < secondMark) {
    progressStep();
    co_await engine::NextFrame{};
  }
  for (const auto& action : actionBeforeUnload) {
    if (action) action->StartAction();
  }
  // Set before activation, so the main scene's root finds loading finished and does not wait for a
  // loading screen.
  ScreenRoot::SetFinishLoading(true);
  while (elapsed < kIntroSeconds) {
    progressStep();
    co_await engine::NextFrame{};
  }
  co_await Fade(true);
  for (const auto& object : deactivateAfterTransition) {
    if (object) object->SetActive(false);
  }
  load->SetAllowSceneActivation(true);
  while (!load->isDone()) co_await engine::NextFrame{};
  if (cam) cam->gameObject()->SetActive(false);
  while (!Kernel::IsReady()) co_await engine::NextFrame{};
  co_await Fade(false);
  // Unloading the intro scene destroys this screen and its routines with it: the last step is left to the main
  // scene's screen root, which outlives it.
  tovan::ScreenRoot* root = ScreenRoot();
  if (root) {
    engine::Ref<tovan::ScreenRoot> rootRef(root);
    engine::World::Current().timers().Schedule(
        engine::TimerClock::Realtime, kFadeSeconds,
        [rootRef] {
          BaseScreen::SetIsInitialized(true);
          if (rootRef && rootRef->CurrentScreen()) rootRef->CurrentScreen()->ShowSomeThing();
        },
        0.0f, root);
  }
  // Comes last because it ends this routine's own scene; the timer above belongs to the root and
  // still fires.
  engine::SceneManager::UnloadSceneAsync(introIndex);
}

engine::Routine LoadingScreen::Fade(bool toBlack) {
  // Without an image the fade takes no time and the flow simply goes on.
  if (!loadingTransition) co_return;
  loadingTransition->gameObject()->SetActive(true);
  float t = 0.0f;
  while (t < kFadeSeconds) {
    // At t = 0.06 s alpha is 0.2: the image gets 0.2 on the way to black and 0.8 on the way back.
    float alpha = t / kFadeSeconds;
    loadingTransition->SetColor(engine::Color(0.0f, 0.0f, 0.0f, toBlack ? alpha : 1.0f - alpha));
    t += engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame{};
  }
}

}  // namespace tovan
