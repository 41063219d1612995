// TextRemoteConfig: the shown number.
#include "devtools/TextRemoteConfig.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Format.h"
#include "platform/engine/Time.h"

namespace tovan {
namespace {

// Rewrites the label text each frame once game time passes this limit. Start finds the outputs,
// Update builds the text and Set writes it to whichever exist.
constexpr float kQuietSeconds = 3.0f;

}  // namespace

void TextRemoteConfig::Start() {
  _label = GetComponent<engine::ui::RichTextLabel>();
  _text = GetComponent<engine::ui::Text>();
}

void TextRemoteConfig::Update() {
  if (engine::Time::time() <= kQuietSeconds) return;
  const std::string name = engine::EnumName(key);
  if (useString) {
    // The prefix is the name of key even here: a key named K, stringKey "speed" and value 2 give
    // "K= speed " and then the number.
    Set(name + "= " + stringKey + " " + engine::ToString(RemoteConfigHelper::GetValueDouble(stringKey)));
  } else {
    Set(name + "= " + engine::ToString(RemoteConfigHelper::GetValueDouble(key)));
  }
}

void TextRemoteConfig::Set(std::string_view text) {
  if (_label) _label->SetText(std::string(text));
  if (_text) _text->SetText(std::string(text));
}

}  // namespace tovan

#endif
