// DummyLogParameterValueRetriever: reads the stored user properties.
#include "services/analytics/DummyLogParameterValueRetriever.h"

#include "services/analytics/FireBaseController.h"

namespace tovan {

int DummyLogParameterValueRetriever::Level() const { return FireBaseController::UserPropertyLevel(); }

std::string DummyLogParameterValueRetriever::Mode() const { return FireBaseController::UserPropertyMode(); }

}  // namespace tovan
