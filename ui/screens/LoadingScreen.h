// LoadingScreen: the first screen of a launch. In the main scene it plays its loader animations, waits for the kernel
// and signals that loading is finished (optionally under the screen transition); in an intro scene it loads the main
// scene additively over a fixed 1.5 s with a progress bar, fades to black, activates it, waits for the kernel, fades
// back and unloads the intro scene. The screen root also runs timed asset-loading actions over its progress.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/SerialDisposable.h"
#include "platform/rx/Subject.h"
#include "ui/screens/BaseScreen.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace engine::ui {
class Image;
}

namespace tovan {

class ProgressScript;

/// One timed step of the asset-loading wait; its time is consumed by the wait.
struct AssetLoadingAction {
  float Time = 0.0f;
  std::function<void()> Action;
};

class LoadingScreen : public BaseScreen {
 public:
  TOVAN_TYPE(LoadingScreen, BaseScreen)

  /// When set, the intro-scene flow runs at start and loads this scene.
  std::string autoLoadScene;
  /// A full-screen image faded between transparent black and black.
  engine::Ref<engine::ui::Image> loadingTransition;
  /// The loader animations; each plays In then Out once.
  std::vector<engine::Ref<BaseRxAnimator>> rxLoadings;
  /// Fed values from 0 to 1.
  std::vector<engine::Ref<ProgressScript>> progress;
  /// Started at 60 % of the intro flow's time.
  std::vector<engine::Ref<BaseActionScript>> actionBeforeUnload;
  /// Deactivated once the screen is black, just before the main scene is activated.
  std::vector<engine::Ref<engine::GameObject>> deactivateAfterTransition;
  /// True while the asset-loading wait runs.
  rx::BoolReactiveProperty isActive{false};
  /// The intro scene's camera, deactivated once the main scene is loaded.
  engine::Ref<engine::Camera> cam;
  /// Play the screen root's transition around the end of loading.
  bool transition = false;

  /// Emits true once, when loading is finished, then completes.
  rx::Observable<bool> OnLoaded() const { return _onLoaded.AsObservable(); }

  /// The main-scene loading flow.
  void StartLoad(bool setInitialized);
  /// The intro-scene flow.
  engine::Routine IeLoadScene(std::string sceneName);
  /// Ends in the first frame in which the kernel is ready.
  static engine::Routine WaitKernelReady();
  /// One frame, then OnFinishLoading.
  engine::Routine IeFinishLoading();
  /// "finish loading", FinishLoading set, onLoaded emits true and ends.
  void OnFinishLoading();
  /// Until the screen is disabled, every value of `property` (capped at 1) goes to the progress displays; the
  /// subscription ends after the first value of 1 or more.
  void InjectProgress(const std::shared_ptr<rx::FloatReactiveProperty>& property);
  /// Every progress display gets `value`.
  void SetProgress(float value);

 protected:
  /// The intro flow starts when autoLoadScene is set.
  void Start() override;

 private:
  /// Once the kernel is ready: the finish, under the transition when asked.
  void FinishAfterKernelReady();
  /// Fades the transition image over 0.3 s of unscaled time, towards black or back.
  engine::Routine Fade(bool toBlack);

  rx::Subject<bool> _onLoaded;
  bool _loadedSent = false;
  rx::SerialDisposable _disposable;
  rx::CompositeDisposable _flow;
};

}  // namespace tovan
