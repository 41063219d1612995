// DialogNavigate: the key to the bindings.
#include "ui/dialogs/DialogNavigate.h"

#include "binding/scripts/IndexBindingScript.h"
#include "common/extensions/TimingExtensions.h"

namespace tovan {

DialogNavigate& DialogNavigate::ShowNavigate(int keyEnum) {
  Show();
  TovanExtensions::OnChanged(bindings, keyEnum);
  return *this;
}

}  // namespace tovan
