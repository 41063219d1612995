// BaseService: registration once.
#include "kernel/core/BaseService.h"

namespace tovan {

void BaseService::CheckRegister() {
  if (_register) return;
  Register();
  _register = true;
}

}  // namespace tovan
