// SetPlayerPref, ShowTestPopupButton: the small developer buttons.
#include "devtools/SetPlayerPref.h"

#if defined(TOVAN_DEVELOPER_BUILD)

#include "common/extensions/OwnButton.h"
#include "devtools/SceneObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"

namespace tovan {

// Connects two kinds of developer button to their targets. SetPlayerPref fills its field from the
// store once and writes back on click; ShowTestPopupButton toggles a popup it looks up when
// needed.
void SetPlayerPref::Start() {
  if (input) input->SetText(engine::PlayerPrefs::GetString(playerPrefKey, ""));
  if (!button) return;
  button->onClick().AddListener([self = engine::Ref<SetPlayerPref>(this)] {
    if (self && self->input) engine::PlayerPrefs::SetString(self->playerPrefKey, self->input->text());
  });
}

void ShowTestPopupButton::Start() {
  OnOwnButton(this, [](ShowTestPopupButton& self) { self.OnClick(); });
}

void ShowTestPopupButton::OnClick() {
  if (!testPopup) {
    // The search includes inactive objects because the popup may be hidden. The result is kept, so
    // later clicks skip the search while the popup lives.
    std::vector<TestPopup*> popups = FindInScenes<TestPopup>(true);
    if (!popups.empty()) testPopup = popups.front();
  }
  if (!testPopup) return;
  engine::GameObject* shown = testPopup->gameObject();
  shown->SetActive(!shown->activeSelf());
}

}  // namespace tovan

#endif
