// RxTextInOut: the texts and the plays.
#include "animation/animators/RxTextInOut.h"

#include "animation/base/BaseRxAnimator.h"
#include "platform/engine/ui/RichTextLabel.h"
#include "widgets/BaseMyCustomFontText.h"

namespace tovan {

// Looks up the object's two kinds of text, writes messages to those present and starts one phase
// on the whole list of animators. The three play calls share one loop that takes the phase as a
// member function pointer.
void RxTextInOut::Load() {
  LoadComponentScript::Load();
  text = gameObject()->GetComponent<engine::ui::RichTextLabel>();
  customFontText = gameObject()->GetComponent<BaseMyCustomFontText>();
}

RxTextInOut& RxTextInOut::SetText(const std::string& mess) {
  if (text) text->SetText(mess);
  if (customFontText) customFontText->SetText(mess);
  // Returning the holder lets a caller chain the play, as in SetText(mess).AnimIn().
  return *this;
}

void RxTextInOut::Play(void (BaseRxAnimator::*phase)()) {
  for (const auto& anim : anims) {
    if (anim) (anim.Get()->*phase)();
  }
}

void RxTextInOut::AnimIn() {
  // The holder is active before the first animator starts.
  gameObject()->SetActive(true);
  Play(&BaseRxAnimator::Animator_In);
}

void RxTextInOut::AnimOut() { Play(&BaseRxAnimator::Animator_Out); }

void RxTextInOut::AnimInThenOut() { Play(&BaseRxAnimator::Animator_InThenOut); }

}  // namespace tovan
