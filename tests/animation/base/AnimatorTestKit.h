// AnimatorTestKit: a probe animator whose routines record what runs and take a set number of frames, a toggle and a
// progress display that record their values, the bus's after-in callbacks, and a fixture that builds animators as a
// scene would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "animation/base/BaseRxAnimator.h"
#include "animation/bindable/ProgressScript.h"
#include "animation/bindable/ToggleScript.h"
#include "common/grid/PointParameter.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace animtest {

class Probe : public tovan::BaseRxAnimator {
 public:
  TOVAN_TYPE(Probe, tovan::BaseRxAnimator)

  std::vector<std::string> events;
  int phaseFrames = 3;
  bool hasIn = true;

  bool HasIn() const override { return hasIn; }
  bool HasOut() const override { return true; }
  void ResetAnimation(bool setActive) override {
    BaseRxAnimator::ResetAnimation(setActive);
    state = tovan::RxAnimatorState::Reset;
    events.push_back("reset");
  }
  void SetAtAnimationIn(bool setActive = false) override {
    BaseRxAnimator::SetAtAnimationIn(setActive);
    state = tovan::RxAnimatorState::Idle;
    events.push_back("set at in");
  }
  engine::Routine ThisDoAnimate_In() override {
    events.push_back("in");
    busy = true;
    state = tovan::RxAnimatorState::MovingIn;
    if (settings.deactiveAfterOut) Activate();
    for (int frame = 0; frame < phaseFrames; ++frame) co_await engine::NextFrame{};
    PublishAfterInCallBack();
    busy = false;
    state = tovan::RxAnimatorState::Idle;
    events.push_back("in end");
  }
  engine::Routine ThisDoAnimate_Out() override {
    events.push_back("out");
    busy = true;
    state = tovan::RxAnimatorState::MovingOut;
    for (int frame = 0; frame < phaseFrames; ++frame) co_await engine::NextFrame{};
    if (settings.deactiveAfterOut) Deactivate();
    busy = false;
    state = tovan::RxAnimatorState::Reset;
    events.push_back("out end");
  }
  engine::Routine ThisDoAnimate_InThenOut() override {
    co_await ThisDoAnimate_In();
    co_await ThisDoAnimate_Out();
  }
};

class Toggled : public tovan::ToggleScript {
 public:
  TOVAN_TYPE(Toggled, tovan::ToggleScript)
  std::vector<bool> values;
  void LoadComponent() override {}
  void Trigger(bool val) override { values.push_back(val); }
};

/// A progress display that records every value it is fed, and the direction of each toggle-driven one.
class RecordedProgress : public tovan::ProgressScript {
 public:
  TOVAN_TYPE(RecordedProgress, tovan::ProgressScript)
  std::vector<float> values;
  std::vector<bool> reversed;
  void Trigger(float value) override {
    ProgressScript::Trigger(value);
    values.push_back(value);
  }
  void TriggerToggle(float value, bool reverse) override {
    values.push_back(value);
    reversed.push_back(reverse);
  }
};

/// The after-in callbacks published while it lives, with the real time of each.
class CallBacks {
 public:
  CallBacks()
      : _subscription(
            tovan::SubjectController::OnPointParameterCallBack().Subscribe([this](const tovan::PointParameter& value) {
              values.push_back(value);
              times.push_back(engine::Time::realtimeSinceStartup());
            })) {}
  ~CallBacks() { _subscription.Dispose(); }
  std::vector<tovan::PointParameter> values;
  std::vector<float> times;

 private:
  rx::Disposable _subscription;
};

class AnimatorFixture : public testkit::EngineFixture {
 protected:
  /// A component on a new object; `configure` sets its fields before Awake, as scene data would.
  template <class T>
  T* Make(const std::function<void(T&)>& configure = {}, const std::string& name = "Animator",
          engine::Transform* parent = nullptr) {
    engine::ConstructionScope scope;
    T* component = engine::GameObject::Create(name, parent)->AddComponent<T>();
    if (configure) configure(*component);
    return component;
  }
  /// The same on a UI rectangle placed at `anchored`.
  template <class T>
  T* MakeUi(engine::Vector2 anchored, const std::function<void(T&)>& configure = {}) {
    engine::ConstructionScope scope;
    engine::ui::RectTransform* rt = engine::ui::RectTransform::Create("Panel");
    rt->SetAnchoredPosition(anchored);
    T* component = rt->gameObject()->template AddComponent<T>();
    if (configure) configure(*component);
    return component;
  }
  /// Frames until `done` holds (at most `limit`); the frames it took.
  int FramesUntil(const std::function<bool()>& done, int limit = 2000) {
    int frames = 0;
    while (!done() && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }
};

}  // namespace animtest
