// IntRetrieverItem and IntValueRetriever: the lookups by name.
#include "binding/sources/IntValueRetriever.h"

#include <climits>
#include <stdexcept>

#include "animation/base/IGameValues.h"
#include "binding/sources/NamedProperties.h"
#include "kernel/core/Kernel.h"
#include "kernel/core/RootView.h"
#include "kernel/enums/ReflectionExtension.h"
#include "kernel/settings/GameSetting.h"
#include "platform/core/Log.h"

namespace tovan {

namespace {

/// The scene object a View, GameController or RootView choice reads from.
engine::Component* Owner(IntRetrieverItem::DataEnumByName choice, engine::Component* view) {
  switch (choice) {
    case IntRetrieverItem::DataEnumByName::View:
      return view;
    case IntRetrieverItem::DataEnumByName::GameController:
      return IGameValues::CurrentComponent();
    case IntRetrieverItem::DataEnumByName::RootView:
      return RootView::rootView();
    // The two settings choices read no scene object, so they have no owner.
    default:
      return nullptr;
  }
}

void LogMissing(const std::string& name, const engine::Component* owner) {
  // A null owner is allowed here; the text then shows "null" in place of the object's name.
  engine::Debug::LogError("not found" + name + " in" + (owner ? owner->name() : std::string("null")), owner);
}

}  // namespace

int IntRetrieverItem::GetValue() const {
  switch (dataEnum) {
    case DataEnumByName::View:
    case DataEnumByName::GameController:
    case DataEnumByName::RootView: {
      engine::Component* owner = Owner(dataEnum, view.Get());
      // The cast gives null both for a null owner and for a component that does not implement
      // INamedProperties, so either case ends as a missing member.
      auto* named = dynamic_cast<const INamedProperties*>(owner);
      std::optional<int> value = named ? named->FindInt(propertyName) : std::nullopt;
      if (!value) LogMissing(propertyName, owner);
      // INT_MIN marks a miss, so a caller cannot tell it from a member that really holds the
      // smallest int.
      return value.value_or(INT_MIN);
    }
    case DataEnumByName::CurrentGameSetting: {
      IGameValues* controller = IGameValues::Current();
      // No controller and no such member both end as INT_MIN, and LogMissing is not called for
      // this choice.
      std::optional<int> value = controller ? controller->GetIntCurrentGameSetting(propertyName) : std::nullopt;
      return value.value_or(INT_MIN);
    }
    case DataEnumByName::GameSetting: {
      GameSetting* setting = Kernel::GetDatabase<GameSetting>();
      return setting ? ReflectionExtension::GetIntValue(*setting, propertyName) : INT_MIN;
    }
  }
  // Reached only when dataEnum holds a number without a case, such as 5; each case above returns.
  throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
}

std::optional<std::vector<int>> IntRetrieverItem::GetValues() const {
  switch (dataEnum) {
    case DataEnumByName::View:
    case DataEnumByName::GameController:
    case DataEnumByName::RootView: {
      engine::Component* owner = Owner(dataEnum, view.Get());
      auto* named = dynamic_cast<const INamedProperties*>(owner);
      // A declared but empty list is a found value and is returned without an error; only nullopt
      // counts as missing.
      std::optional<std::vector<int>> values = named ? named->FindIntArray(propertyName) : std::nullopt;
      if (!values) LogMissing(propertyName, owner);
      return values;
    }
    case DataEnumByName::CurrentGameSetting: {
      IGameValues* controller = IGameValues::Current();
      return controller ? controller->GetIntArrayCurrentGameSetting(propertyName) : std::nullopt;
    }
    case DataEnumByName::GameSetting: {
      GameSetting* setting = Kernel::GetDatabase<GameSetting>();
      return setting ? ReflectionExtension::GetIntValues(*setting, propertyName) : std::nullopt;
    }
  }
  throw std::out_of_range("dataEnum " + std::to_string(static_cast<int>(dataEnum)));
}

// A negative index is rejected like one past the end: the cast turns -1 into a huge position,
// which at() refuses.
int IntValueRetriever::operator[](int index) const { return items.at(static_cast<std::size_t>(index)).GetValue(); }

std::vector<int> IntValueRetriever::Values() const {
  std::vector<int> values;
  values.reserve(items.size());
  // Each call reads all items afresh. A missing member stays in the result as INT_MIN, so position
  // i still belongs to items[i].
  for (const IntRetrieverItem& item : items) values.push_back(item.GetValue());
  return values;
}

std::vector<int> IntValueRetriever::GetArrayInt(int index) const {
  // Folds a missing list into an empty one; code that must tell the two apart needs GetValues on
  // the item itself.
  return items.at(static_cast<std::size_t>(index)).GetValues().value_or(std::vector<int>{});
}

// Reads through operator[], so a bad index throws here as well and nothing is logged.
void IntValueRetriever::LogCustomInt(int index) { engine::Debug::Log("tovan " + std::to_string((*this)[index]), this); }

}  // namespace tovan
