// LevelSelect: the click hook and what the item pushes to its bindings.
#include "economy/meta/LevelSelect.h"

#include "common/extensions/TimingExtensions.h"
#include "platform/engine/ui/Button.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Connects a level item's buttons to one click event and pushes its state, level and stars to the
// bindings. The listeners hold a reference that is tested at the click, and OnClick passes the
// item itself to whoever listens.
void LevelSelect::Register() {
  PoolItem::Register();
  engine::Ref<LevelSelect> self(this);
  for (const engine::Ref<engine::ui::Button>& btn : btns) {
    if (!btn) continue;
    btn->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void LevelSelect::OnClick() {
  if (onClick.HasListeners()) onClick.Invoke(this);
}

void LevelSelect::Setup(LevelSelectState newState) {
  state = newState;
  // Flags go out as one combined number: Unlocked with Current gives 2 + 8 = 10.
  TovanExtensions::OnChanged(stateBindings, static_cast<int>(state));
}

void LevelSelect::SetLevel(int newLevel) {
  level.SetValue(newLevel);
  TovanExtensions::OnChanged(levelBindings, level.Value());
}

void LevelSelect::SetStar(int stars) { TovanExtensions::OnChanged(starBindings, stars); }

}  // namespace tovan
