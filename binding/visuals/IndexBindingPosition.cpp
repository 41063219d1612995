// The placement members.
#include "binding/visuals/IndexBindingPosition.h"

#include "binding/scripts/ListIndex.h"
#include "platform/engine/GameObject.h"

namespace tovan {

namespace {

template <class T>
void StoreAt(std::vector<T>& list, int index, const T& value) {
  // A negative index appends too. An append lands at the end, not at the index asked for: index 7
  // in a list of three becomes entry 3.
  if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
    list[static_cast<std::size_t>(index)] = value;
  } else {
    list.push_back(value);
  }
}

}  // namespace

void IndexBindingPosition::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const int i = ListIndex(computedValue, positions.size());
  // A value outside the list is no error here; it puts the target back at its default place.
  if (target) target->SetLocalPosition(i < 0 ? positionDefault : positions[static_cast<std::size_t>(i)]);
}

void IndexBindingPosition::LoadComponent() {
  // Takes whatever place the target has now, so a call after a value has moved it makes that place
  // the default.
  if (target) positionDefault = target->localPosition();
}

void IndexBindingRectTransformPositions::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const std::size_t i =
      CheckedListIndex("IndexBindingRectTransformPositions: position", computedValue, anchorPositions.size());
  if (target) target->SetAnchoredPosition(anchorPositions[i]);
}

void IndexBindingRectTransformPositions::LoadIndex(int index) {
  if (target) StoreAt(anchorPositions, index, target->anchoredPosition());
}

void IndexBindingSetPosFromUI::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const int i = ListIndex(computedValue, targets.size());
  // An empty entry counts as outside the list, so it hides this object too.
  const engine::Transform* follow = i < 0 ? nullptr : targets[static_cast<std::size_t>(i)].Get();
  gameObject()->SetActive(follow != nullptr);
  // World position plus offset, read once per call; a target that moves later is not tracked from
  // here.
  if (follow) transform()->SetPosition(follow->position() + adjust);
}

void IndexBindingSizeDelta::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const std::size_t i = CheckedListIndex("IndexBindingSizeDelta: size", computedValue, sizes.size());
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta(sizes[i]);
}

void IndexBindingSizeDelta::LogCustomInt(int index) {
  if (auto* rect = GetComponent<engine::ui::RectTransform>()) StoreAt(sizes, index, rect->sizeDelta());
}

void IndexBindingDistribute::OnValueChanged(int computedValue) {
  IndexBindingScript::OnValueChanged(computedValue);
  const std::vector<engine::Vector3>& vecs =
      settings[CheckedListIndex("IndexBindingDistribute: setting", computedValue, settings.size())].vecs;
  // The shorter list ends the loop. With two positions and three targets the third target stays
  // where it is, and an empty target uses up its position.
  for (std::size_t i = 0; i < vecs.size() && i < targets.size(); ++i) {
    if (targets[i]) targets[i]->SetLocalPosition(vecs[i]);
  }
}

}  // namespace tovan
