// NamedProperties: what a scene component offers to lookups by name (a property source's View choice, an int
// retriever's View choice). Only the members the component declares in its record table can be found: a closed
// allow-list, never general reflection.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/rx/ReactiveProperty.h"
#include "platform/storage/JsonRecord.h"

namespace tovan {

class INamedProperties {
 public:
  virtual ~INamedProperties() = default;

  /// The integer reactive property held by the declared field `name`; none without one.
  virtual rx::IntReactiveProperty* FindIntProperty(std::string_view /*name*/) { return nullptr; }
  virtual rx::FloatReactiveProperty* FindFloatProperty(std::string_view /*name*/) { return nullptr; }
  /// The int (or int list) held by the declared field `name`; none without one.
  virtual std::optional<int> FindInt(std::string_view /*name*/) const { return std::nullopt; }
  virtual std::optional<std::vector<int>> FindIntArray(std::string_view /*name*/) const { return std::nullopt; }
};

/// Answers every lookup from the fields `Self` declares with TOVAN_RECORD.
template <class Self>
class NamedPropertiesOf : public INamedProperties {
 public:
  rx::IntReactiveProperty* FindIntProperty(std::string_view name) override {
    return Find<rx::IntReactiveProperty>(name);
  }
  rx::FloatReactiveProperty* FindFloatProperty(std::string_view name) override {
    return Find<rx::FloatReactiveProperty>(name);
  }
  std::optional<int> FindInt(std::string_view name) const override { return Read<int>(name); }
  std::optional<std::vector<int>> FindIntArray(std::string_view name) const override {
    return Read<std::vector<int>>(name);
  }

 private:
  template <class M>
  M* Find(std::string_view name) {
    const engine::RecordField<Self>* field = engine::FindField<Self>(name);
    return field ? field->template Get<M>(static_cast<Self&>(*this)) : nullptr;
  }
  template <class M>
  std::optional<M> Read(std::string_view name) const {
    const engine::RecordField<Self>* field = engine::FindField<Self>(name);
    const M* member = field ? field->template Get<M>(static_cast<const Self&>(*this)) : nullptr;
    return member ? std::optional<M>(*member) : std::nullopt;
  }
};

}  // namespace tovan
