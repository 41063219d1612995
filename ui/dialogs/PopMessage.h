// PopMessage: short messages shown over the interface without blocking it. The parent holds the slots; a slot
// shows its text, plays its animators in then out, and hides after a while of game time, the parent once no slot
// is left showing.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/rx/Disposable.h"

namespace engine::ui {
class TextGraphic;
}

namespace tovan {

class BaseRxAnimator;
class PopMessageParent;

class PopMessage : public engine::Behaviour {
 public:
  TOVAN_TYPE(PopMessage, engine::Behaviour)

  engine::Ref<engine::ui::TextGraphic> text;
  std::vector<engine::Ref<BaseRxAnimator>> anims;
  /// Seconds of game time a message stays after its last show.
  float timeDisable = 2.0f;

  PopMessageParent* Parent() const { return _parent.Get(); }
  void SetParent(PopMessageParent* parent) { _parent = parent; }

  /// Shows `message`; a message already showing is replaced and its time starts again.
  void Show(const std::string& message);

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<PopMessageParent> _parent;
  /// The pending hide.
  rx::Disposable _checkDisable;
};

class PopMessageParent : public engine::Behaviour {
 public:
  TOVAN_TYPE(PopMessageParent, engine::Behaviour)

  std::vector<engine::Ref<PopMessage>> popMessages;
  /// Editor aid.
  int test = 0;

  /// Hides itself and every slot and gives each slot its parent; the screen root calls it once at set-up.
  void Register();
  /// Shows `message` in slot `index`; an index outside the slots is logged and ignored.
  void Show(int index, const std::string& message);
  /// Hides the parent; the slots keep their state.
  void Clear();
  /// Hides the parent when no slot is showing.
  void CheckDeactive();
};

}  // namespace tovan
