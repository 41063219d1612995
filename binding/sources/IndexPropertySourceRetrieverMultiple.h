// IndexPropertySourceRetrieverMultiple: several retrievers in one view. Each model finds its own property and fans
// its values out to its own lists; the view's PropertyBindTime flags and event lists serve them all.
#pragma once

#include <string>
#include <vector>

#include "binding/sources/IndexPropertySourceRetriever.h"
#include "widgets/bindable/HeldProperty.h"

namespace tovan {

class IndexPropertySourceRetrieverModel {
 public:
  DataEnum dataEnum = DataEnum::Gold;
  std::string propertyName;
  engine::Ref<engine::Component> view;
  int customPropertyEnum = 0;
  IndexPropertySourceRetrieverModelBind bind;

  virtual ~IndexPropertySourceRetrieverModel() = default;

  /// Resolved on the first read and kept (a miss is tried again).
  rx::IntReactiveProperty* Property();
  /// Replaces the kept property; `owner` is the component it is a member of, if any.
  void SetProperty(rx::IntReactiveProperty* property, engine::Component* owner = nullptr) {
    _property = {property, owner};
  }
  /// Each value of the property runs UpdateData; nothing while it is unresolved.
  rx::Disposable Subscribe();
  /// UpdateData with the property's current value.
  void Update();
  /// The fan-out to `bind`; nothing while the property is unresolved.
  virtual void UpdateData(int value);
  /// Gives the property to every change script.
  void SetChangeScriptSource();
  /// False, logging "null", when an entry of the lists is missing.
  bool Validate() const;
  virtual rx::IntReactiveProperty* GetRootViewProperty();

 private:
  HeldProperty<rx::IntReactiveProperty> _property;
};

class IndexPropertySourceRetrieverMultiple : public BaseFrameworkView, public RePushEvents {
 public:
  TOVAN_TYPE(IndexPropertySourceRetrieverMultiple, BaseFrameworkView)

  std::vector<IndexPropertySourceRetrieverModel> models;
  PropertyBindTime bind = PropertyBindTime::AlwaysSubscribe;
  int testLog = 0;

  /// Developer actions: writes `value` into the first model's property; logs model `index`'s value.
  void LogCustomInt(int value) override;
  void Log(int index);

 protected:
  void Register() override;
  void OnEnable() override;
  void OnKernelLoaded() override;

 private:
  void SubscribeModels();
  void UpdateAll();

  std::vector<bool> _subscribed;
};

}  // namespace tovan
