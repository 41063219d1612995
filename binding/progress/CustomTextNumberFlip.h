// CustomTextNumberFlip: a flip-clock digit of two halves whose upper and lower leaves turn over as a running-down
// value passes from one whole number to the next.
#pragma once

#include <memory>
#include <vector>

#include "animation/bindable/ProgressScript.h"
#include "platform/engine/Ref.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/math/Vector3.h"

namespace tovan {

class CustomTextNumberFlip : public ProgressScript {
 public:
  TOVAN_TYPE(CustomTextNumberFlip, ProgressScript)

  /// The upper and lower halves of each digit; both must reach one past the largest digit shown.
  std::vector<std::shared_ptr<const engine::Sprite>> numberTops;
  std::vector<std::shared_ptr<const engine::Sprite>> numberBots;
  engine::Ref<engine::ui::Image> bot;
  engine::Ref<engine::ui::Image> botNext;
  engine::Ref<engine::ui::Image> top;
  engine::Ref<engine::ui::Image> topNext;
  /// The turn of each leaf when fully flipped.
  engine::Vector3 eulerRotateBot;
  engine::Vector3 eulerRotateTop;

  /// Digit floor(value) with its fraction as the flip: above a half the upper leaf turns, below it the lower one.
  /// A negative value shows nothing new; a digit past the sprite lists is logged and shows nothing new either.
  void Trigger(float value) override;
};

}  // namespace tovan
