// ProductBinding: the kind and index tests and the index of a product.
#include "economy/rewards/ProductBinding.h"

#include <algorithm>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "kernel/view/ISetIndex.h"
#include "platform/engine/GameObject.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Turns an incoming product into visible state in two ways. ProductBinding compares kind and index
// and switches its object and toggles on or off, while ProductBindingToIndex looks the product up
// in a list and sends its position to index components and bindings.
void ProductBinding::OnChanged(const Product& p) {
  // Index mode narrows the kind test to the listed indexes of the incoming product.
  const bool on = p.quantity == product.quantity && IndexValid(p.index);
  // Sent only on a match, so these bindings keep their last value while the binding is off.
  if (on) TovanExtensions::OnChanged(parameter2Bindings, p.parameter2);
  Toggle(on);
}

bool ProductBinding::IndexValid(int index) const {
  if (!bindIndex) return true;
  const bool listed = std::find(indexList.begin(), indexList.end(), index) != indexList.end();
  // With 1 and 3 listed, index 3 passes and 2 fails; indexIsExcept reverses both. An empty list
  // passes nothing, or everything when indexIsExcept is set.
  return indexIsExcept ? !listed : listed;
}

void ProductBinding::Toggle(bool value) {
  if (activeThis) gameObject()->SetActive(value);
  TovanExtensions::OnChanged(toggles, value);
}

std::string ProductBinding::GetName() const {
  return BaseProductBinding::GetName() + "_" + engine::EnumName(product.quantity) + "_" + std::to_string(product.index);
}

void ProductBindingToIndex::Register() {
  BaseProductBinding::Register();
  // Cleared first so that registering again does not add every target twice.
  _setIndexScripts.clear();
  for (const auto& object : setIndexScripts) {
    ISetIndex* target = object ? object->GetComponent<ISetIndex>() : nullptr;
    _setIndexScripts.emplace_back(dynamic_cast<engine::Component*>(target));
  }
}

void ProductBindingToIndex::OnChanged(const Product& p) {
  // Comes before the loop below because the targets it walks are filled in by Register.
  CheckRegister();
  const auto match = std::find_if(correspond.begin(), correspond.end(), [&p](const Product& entry) {
    return entry.quantity == p.quantity && entry.index == p.index;
  });
  // The first matching entry wins. A product missing from the list gives 0, the same as a match at
  // the front, so position 0 doubles as the default.
  const int index = match == correspond.end() ? 0 : static_cast<int>(match - correspond.begin());
  for (const auto& script : _setIndexScripts) {
    if (auto* target = dynamic_cast<ISetIndex*>(script.Get())) target->SetIndex(index);
  }
  TovanExtensions::OnChanged(indexBindingScripts, index);
}

}  // namespace tovan
