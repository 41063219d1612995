// EffectTestSupport: a probe animator whose phases last a set number of frames and count their runs, a recording
// parameter handler, and effect items that write their returns to a shared journal.
#pragma once

#include <string>
#include <vector>

#include "animation/actions/ParameterHandlerScript.h"
#include "animation/base/BaseRxAnimator.h"
#include "animation/effects/EffectView.h"
#include "animation/effects/From3DToCanvas.h"
#include "animation/effects/MiscItemView.h"
#include "platform/engine/Routine.h"

namespace effecttest {

class ProbeAnimator : public tovan::BaseRxAnimator {
 public:
  TOVAN_TYPE(ProbeAnimator, tovan::BaseRxAnimator)

  int frames = 1;
  int ins = 0;
  int inThenOuts = 0;

  bool HasOut() const override { return true; }
  bool HasIn() const override { return true; }
  engine::Routine ThisDoAnimate_In() override {
    ++ins;
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  }
  engine::Routine ThisDoAnimate_Out() override { co_await engine::NextFrame{}; }
  engine::Routine ThisDoAnimate_InThenOut() override {
    ++inThenOuts;
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  }
};

class RecordingHandler : public tovan::ParameterHandlerScript {
 public:
  TOVAN_TYPE(RecordingHandler, tovan::ParameterHandlerScript)

  /// `parameters.value` at each action.
  std::vector<int> actions;

  void StartAction() override { actions.push_back(parameters.value); }
  void Prepare() override {}
};

/// Shared by the recording items of one test.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

template <class Base>
class Recording : public Base {
 public:
  void Return() override {
    Journal().push_back(this->gameObject()->name());
    Base::Return();
  }
};

class RecordingEffect : public Recording<tovan::EffectView> {
 public:
  TOVAN_TYPE(RecordingEffect, tovan::EffectView)
};
class RecordingMisc : public Recording<tovan::MiscItemView> {
 public:
  TOVAN_TYPE(RecordingMisc, tovan::MiscItemView)
};
class RecordingFrom3D : public Recording<tovan::From3DToCanvas> {
 public:
  TOVAN_TYPE(RecordingFrom3D, tovan::From3DToCanvas)
};

}  // namespace effecttest
