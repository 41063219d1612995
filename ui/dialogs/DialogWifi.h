// DialogWifi: the no-connection dialog. While it shows, the interface takes no input; however it goes away (closed,
// closed with the rest, or its object switched off) input comes back and its watcher hears of it.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "ui/dialogs/BaseDialog.h"

namespace tovan {

class DialogWifi : public BaseDialog {
 public:
  TOVAN_TYPE(DialogWifi, BaseDialog)

  /// The base show, then the interface's input off.
  void Show() override;
  /// One Unit each time the dialog is disabled, by any path.
  rx::Observable<rx::Unit> OnDisabled() const { return _disabled.AsObservable(); }

 protected:
  void OnDisable() override;

 private:
  rx::Subject<rx::Unit> _disabled;
};

}  // namespace tovan
