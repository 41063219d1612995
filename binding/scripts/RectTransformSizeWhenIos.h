// The platform adjusters: an element's size kept for phones with a notch (applied only on the other mobile
// platform, so inert here), and an object shown or hidden per mobile platform.
#pragma once

#include "animation/base/BaseActionScript.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/math/Vector2.h"

namespace tovan {

class RectTransformSizeWhenIos : public BaseActionScript {
 public:
  TOVAN_TYPE(RectTransformSizeWhenIos, BaseActionScript)

  /// Not read.
  bool forceOnEditor = false;
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Vector2 sizeWhenNotch{0.0f, -100.0f};

  using BaseActionScript::StartAction;
  /// Nothing on this platform.
  void StartAction() override {}
  void Prepare() override {}
  /// The safe area is lower or narrower than the screen.
  static bool IsHaveNotch();
  /// Developer aids: the element's size becomes sizeWhenNotch, and sizeWhenNotch is put on the element.
  void LogCustom() override;
  void LogCustomInt(int value) override;
};

class DisableWhenIos : public engine::Behaviour {
 public:
  TOVAN_TYPE(DisableWhenIos, engine::Behaviour)

  /// Not read on this platform.
  bool whenIos = false;
  bool whenAndroid = false;

 protected:
  /// The object is active exactly when whenAndroid is set.
  void Start() override;
};

}  // namespace tovan
