// TextRemoteConfig: a label that shows the current number of one remote-configuration key, rewritten every frame
// after the first 3 s of game time so a late fetch shows at once. Developer builds only.
#pragma once

#if defined(TOVAN_DEVELOPER_BUILD)

#include <string>
#include <string_view>

#include "kernel/remote/RemoteConfigKey.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "platform/engine/ui/Text.h"

namespace tovan {

class TextRemoteConfig : public engine::Behaviour {
 public:
  TOVAN_TYPE(TextRemoteConfig, engine::Behaviour)

  RemoteConfigKey key{};
  /// Show the number of the text key `stringKey` instead of `key`'s.
  bool useString = false;
  std::string stringKey;

  /// Writes `text` into each text output that exists.
  void Set(std::string_view text);

 protected:
  /// Finds the text outputs on its own object.
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::ui::RichTextLabel> _label;
  engine::Ref<engine::ui::Text> _text;
};

}  // namespace tovan

#endif
