/*
 * Counts collection goals down and shows their state. The controller hands each hit to its
 * targets, and each item compares keys itself, so targets sharing a key count down together. An
 * item's remaining count, not its visibility, decides whether it is finished.
 */
#include "game/puzzle/TargetController.h"

#include <algorithm>

#include "game/puzzle/CurrentGameSetting.h"
#include "game/puzzle/CurrentGameView.h"
#include "platform/core/Log.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Shortcuts.h"

namespace Mobrix {

void TargetItem::Register() {
  BaseFrameworkView::Register();
  finish.Init();
}

void TargetItem::SetActive(bool on) {
  gameObject()->SetActive(on);
  active.SetValue(on);
}

void TargetItem::SetKey(const ObjectDescriptor& descriptor, int count) {
  // Comes before the scale is restored, since a shrink still running would go on scaling the
  // reused item down.
  _hide.Set({});
  finish.SetValue(false);
  if (avatar) {
    if (IBoardHost* host = CurrentGameView::Host(); host && host->CurrentSetting())
      avatar->SetSprite(host->CurrentSetting()->FindAvatar(descriptor));
  }
  _key = descriptor;
  _current = count;
  if (tweenText) tweenText->SetTo(_current);
  gameObject()->SetActive(true);
  transform()->SetLocalScale(engine::Vector3::one());
  for (auto& go : onFocus)
    if (go) go->SetActive(false);
  if (flipGo) flipGo->SetActive(false);
  if (flip) flip->ResetAnimation(false);
}

void TargetItem::Minus(const ObjectKey& key, int minus) {
  if (!(key == _key)) return;
  // Lets the finish run once: with 3 left, minus 5 gives 0 and starts the shrink, and a further
  // hit finds nothing left and starts none.
  const bool had = _current > 0;
  _current = std::max(0, _current - minus);
  if (had && _current == 0) {
    finish.SetValue(true);
    // The shrink's completion hides the item; a fresh SetKey kills it first.
    tween::Tween shrink = tween::DOScale(transform(), 0.0f, kShrinkTime).SetDelay(kFinishDelay);
    // Hides the object but leaves the active flag set, so IsFinish then rests on the count of 0.
    shrink.OnComplete([this] { gameObject()->SetActive(false); });
    _hide.Set(rx::Disposable::Create([shrink] { shrink.Kill(false); }));
  }
  UpdateDisplay();
}

void TargetItem::SetFocus(bool on) {
  for (auto& go : onFocus)
    if (go) go->SetActive(on);
  // Taking the cover away here means a second focus does not replay the flip until SetFlip covers
  // the item again.
  if (on && flipGo && flipGo->activeSelf()) {
    if (flip) flip->Animator_InThenOut();
    flipGo->SetActive(false);
  }
}

void TargetItem::SetFlip() {
  if (flipGo) flipGo->SetActive(true);
}

void TargetItem::UpdateDisplay() {
  if (tweenText) tweenText->TweenTo(_current);
}

void TargetController::SetData(const std::vector<TargetCondition>& conditions) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    TargetItem& target = *targets[i];
    if (i < conditions.size()) {
      target.SetActive(true);
      target.SetKey(conditions[i].key, conditions[i].count);
    } else {
      // An inactive target keeps its old key and count, which is why the queries below test
      // Active() as well as Current().
      target.SetActive(false);
    }
  }
}

TargetItem* TargetController::FirstUnfinished() const {
  for (const auto& target : targets)
    if (target->Active() && target->Current() > 0) return target.Get();
  return nullptr;
}

// Inactive targets count as finished, so a controller without targets, or with none active, gives
// true.
bool TargetController::IsFinish() const {
  for (const auto& target : targets)
    if (!target->IsFinish()) return false;
  return true;
}

int TargetController::CountActive() const {
  int count = 0;
  for (const auto& target : targets)
    if (target->Active() && target->Current() > 0) ++count;
  return count;
}

std::vector<ObjectDescriptor> TargetController::FindUnfinishedTarget() const {
  std::vector<ObjectDescriptor> keys;
  for (const auto& target : targets)
    if (target->Active() && target->Current() > 0) keys.push_back(target->Key());
  return keys;
}

void TargetController::Minus(const ObjectKey& key, int minus) {
  for (auto& target : targets) target->Minus(key, minus);
}

void TargetController::SetFlipAll() {
  for (auto& target : targets) target->SetFlip();
}

void TargetController::FocusOn(const ObjectKey& key) {
  engine::Debug::Log("focus on " + key.GetString());
  // Targets with another key lose their focus marks in the same pass.
  for (auto& target : targets) target->SetFocus(target->Key() == key);
}

}  // namespace Mobrix
