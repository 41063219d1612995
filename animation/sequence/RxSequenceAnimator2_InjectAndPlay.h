// RxSequenceAnimator2_InjectAndPlay: turns the world positions of scene objects into canvas positions, hands them to
// a sequence animator as its injected values and plays one of its lists.
#pragma once

#include <optional>
#include <vector>

#include "animation/sequence/RxSequenceAnimator2.h"
#include "kernel/view/BaseFrameworkView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector3.h"

namespace tovan {

class RxSequenceAnimator2_InjectAndPlay : public BaseFrameworkView {
 public:
  TOVAN_TYPE(RxSequenceAnimator2_InjectAndPlay, BaseFrameworkView)

  /// Its rectangle's size is the canvas size of the conversion.
  engine::Ref<engine::ui::Canvas> canvas;
  /// The camera that sees the scene objects.
  engine::Ref<engine::Camera> cam;
  engine::Ref<RxSequenceAnimator2> anim;
  /// Used by the developer entries only.
  std::vector<engine::Ref<engine::Transform>> tfs;
  engine::Ref<engine::ui::RectTransform> rt;
  engine::Ref<engine::ui::RectTransform> target;

  RxSequenceAnimator2* SequenceAnimator() const { return anim.Get(); }

  /// Shows itself, injects the canvas positions of the components' objects (in order, z 0) and plays list `i`.
  /// A missing component, camera, canvas or animator is logged and nothing plays.
  template <class T>
  void StartInjectAnimator(const std::vector<engine::Ref<T>>& components, int i) {
    std::vector<const engine::Transform*> objects;
    objects.reserve(components.size());
    for (const engine::Ref<T>& component : components) objects.push_back(component ? component->transform() : nullptr);
    Play(objects, i);
  }
  /// Hides itself and stops the animator's phase.
  void Stop();

  /// Developer entries: injects the canvas positions of `tfs` and puts the animator's rectangle on element
  /// `value` (an index outside `tfs` is a std::out_of_range); puts `rt` on `target`'s world position in the space
  /// of `rt`'s parent.
  void LogCustomInt(int value) override;
  void LogCustom() override;

 private:
  void Play(const std::vector<const engine::Transform*>& objects, int i);
  /// The canvas positions, or none (logged) when a piece of the conversion is missing.
  std::optional<std::vector<engine::Vector3>> CanvasPositions(const std::vector<const engine::Transform*>& objects);
};

}  // namespace tovan
