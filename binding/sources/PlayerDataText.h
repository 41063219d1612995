// PlayerDataText: a retriever that shows its property in a counting text: at every enable it shows the current
// value at once, then counts (or jumps) to each later value until it is disabled.
#pragma once

#include "binding/animators/TweenDisplayScript.h"
#include "binding/sources/IndexPropertySourceRetriever.h"

namespace tovan {

class PlayerDataText : public IndexPropertySourceRetriever {
 public:
  TOVAN_TYPE(PlayerDataText, IndexPropertySourceRetriever)

  engine::Ref<TweenDisplayText> tweenText;
  /// Count to later values instead of jumping.
  bool tween = false;

 protected:
  /// Replaces the retriever's enable push.
  void OnEnable() override;
};

}  // namespace tovan
