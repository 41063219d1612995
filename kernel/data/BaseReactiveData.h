// BaseReactiveData: the bases of the five records: ten reactive custom properties (index 0 to 9), lookups of the
// records' reactive fields by their declared names, and, for the records kept in files, Validate and the static
// ignore-save switch.
#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Statics.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/ReactivePropertyJson.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

using IntReactiveProperty = rx::ReactiveProperty<int>;
using FloatReactiveProperty = rx::ReactiveProperty<float>;

class BaseReactiveData {
 public:
  /// Empty until made (NewCustomPropertyList): a record read from a file brings its own.
  std::vector<IntReactiveProperty> customPropertyList;

  BaseReactiveData() = default;
  BaseReactiveData(BaseReactiveData&&) noexcept = default;
  BaseReactiveData(const BaseReactiveData&) = delete;
  BaseReactiveData& operator=(const BaseReactiveData&) = delete;
  virtual ~BaseReactiveData() = default;

  virtual int CustomListSize() const { return 10; }
  /// Every custom property to 0, making the list when it is absent.
  virtual void Clear();
  /// A new list of CustomListSize properties at 0.
  virtual void NewCustomPropertyList();

  /// The custom property at `customPropertyEnum`; outside the list is a std::out_of_range.
  IntReactiveProperty& GetCustomProperty(int customPropertyEnum);
  /// Whether `index` names a custom property; logs an error naming `caller` when it does not.
  bool IsCustomPropertyIndex(int index, std::string_view caller) const;
  /// Makes the list when absent, and fills a short one up to CustomListSize.
  void InitCustomPropertyList();
  /// The reactive int field of that declared name on this record, or null.
  virtual IntReactiveProperty* GetPropertyByName(std::string_view propertyName) = 0;
  /// The reactive float field of that declared name, or null (the records hold none).
  virtual FloatReactiveProperty* GetFloatPropertyByName(std::string_view propertyName) = 0;

  TOVAN_RECORD(BaseReactiveData, customPropertyList)
};

/// The base of the records kept in files: the player, day and week records.
class BaseLoadReactiveData : public BaseReactiveData {
 public:
  /// Makes the custom properties when absent.
  virtual void Validate() { InitCustomPropertyList(); }

  /// While set, the player and day records do not write their files.
  static bool IgnoreSave();
  static void SetIgnoreSave(bool ignore);
};

namespace detail {

/// A process-wide switch, one per tag, false again after engine::Statics::ResetAll.
template <class Tag>
bool& ResettableFlag() {
  static bool flag = false;
  static engine::StaticReset reset([] { flag = false; });
  return flag;
}

}  // namespace detail

/// value + amount, set through the property (clamped to the int range), so subscribers hear of it.
void AddTo(IntReactiveProperty& property, int amount);

/// Gives record `Self` the lookups by name over its own declared fields (the only names that can be found).
template <class Self, class Base>
class ReactiveDataRecord : public Base {
 public:
  IntReactiveProperty* GetPropertyByName(std::string_view propertyName) override {
    return Find<IntReactiveProperty>(propertyName);
  }
  FloatReactiveProperty* GetFloatPropertyByName(std::string_view propertyName) override {
    return Find<FloatReactiveProperty>(propertyName);
  }

 private:
  template <class P>
  P* Find(std::string_view name) {
    const engine::RecordField<Self>* field = engine::FindField<Self>(name);
    return field ? field->template Get<P>(static_cast<Self&>(*this)) : nullptr;
  }
};
}  // namespace tovan
