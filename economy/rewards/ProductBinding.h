// ProductBinding: views that turn a product into visible state: the base that receives a product, the binding that
// switches toggles on for one kind (optionally for listed indexes only), and the binding that turns a product into
// the index of its entry in a list.
#pragma once

#include <string>
#include <vector>

#include "kernel/view/BaseFrameworkView.h"
#include "model/Product.h"
#include "platform/engine/Ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace tovan {

class IndexBindingScript;
class ToggleScript;

class BaseProductBinding : public BaseFrameworkView {
 public:
  TOVAN_TYPE(BaseProductBinding, BaseFrameworkView)

  virtual void OnChanged(const Product& p) = 0;
};

class ProductBinding : public BaseProductBinding {
 public:
  TOVAN_TYPE(ProductBinding, BaseProductBinding)

  /// The binding also shows or hides its own object.
  bool activeThis = true;
  /// The product this binding stands for.
  Product product;
  std::vector<engine::Ref<ToggleScript>> toggles;
  /// Receive the incoming product's parameter2 when on.
  std::vector<engine::Ref<IndexBindingScript>> parameter2Bindings;
  /// On only for incoming products of the kind whose index is listed (or, with indexIsExcept, not listed).
  bool bindIndex = false;
  std::vector<int> indexList;
  bool indexIsExcept = false;

  /// On when `p` is of the bound kind and, in index mode, its index is valid.
  void OnChanged(const Product& p) override;
  /// True without index mode; else whether `index` is listed, or with indexIsExcept whether it is not.
  bool IndexValid(int index) const;
  void Toggle(bool value);
  /// The type name, "_", the bound kind's name, "_", the bound index.
  std::string GetName() const override;
};

class ProductBindingToIndex : public BaseProductBinding {
 public:
  TOVAN_TYPE(ProductBindingToIndex, BaseProductBinding)

  /// Objects whose index component receives the index.
  std::vector<engine::Ref<engine::GameObject>> setIndexScripts;
  std::vector<engine::Ref<IndexBindingScript>> indexBindingScripts;
  /// Position i stands for index i; matched by kind and index.
  std::vector<Product> correspond;

  /// The position of `p` in `correspond` (0 when absent) to every index component and binding.
  void OnChanged(const Product& p) override;

 protected:
  void Register() override;

 private:
  /// The index components of `setIndexScripts`, one per object in order; empty for an object without one.
  std::vector<engine::Ref<engine::Component>> _setIndexScripts;
};

}  // namespace tovan
