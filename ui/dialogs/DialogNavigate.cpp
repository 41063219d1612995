// DialogNavigate: the key to the bindings.
#include "ui/dialogs/DialogNavigate.h"

#include "common/extensions/TimingExtensions.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

DialogNavigate& DialogNavigate::ShowNavigate(int keyEnum) {
  Show();
  TovanExtensions::OnChanged(bindings, keyEnum);
  return *this;
}

}  // namespace tovan
