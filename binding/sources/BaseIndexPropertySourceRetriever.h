// BaseIndexPropertySourceRetriever: a property source that finds its property from a DataEnum choice (with a name,
// a component or a slot) at the first read and keeps it; a lookup that found nothing is tried again next read.
#pragma once

#include <string>

#include "binding/sources/DataEnum.h"
#include "platform/engine/Ref.h"
#include "widgets/bindable/BaseIndexPropertySource.h"

namespace tovan {

class BaseIndexPropertySourceRetriever : public BaseIndexPropertySource {
 public:
  TOVAN_TYPE(BaseIndexPropertySourceRetriever, BaseIndexPropertySource)

  DataEnum dataEnum = DataEnum::Gold;
  std::string propertyName;
  /// The component of the View choice.
  engine::Ref<engine::Component> view;
  /// The custom-property slot, or the game-save key of GameSaveProperty.
  int customPropertyEnum = 0;

  /// Resolves on the first read (and after a miss); a choice outside the table is a std::out_of_range.
  rx::IntReactiveProperty* Property() override;
  /// Developer action: writes the property's value to the log.
  void LogCustom() override;
  /// The declared property `propertyName` of `view`; none otherwise.
  virtual rx::IntReactiveProperty* GetRootViewProperty();

 protected:
  /// The lookup itself.
  virtual rx::IntReactiveProperty* CalProperty();
};

}  // namespace tovan
