// DummyLogParameterValueRetriever: reads the stored user properties.
#include "kernel/analytics/DummyLogParameterValueRetriever.h"

#include "kernel/services/AnalyticsService.h"

namespace tovan {

int DummyLogParameterValueRetriever::Level() const { return AnalyticsService::UserPropertyLevel(); }

std::string DummyLogParameterValueRetriever::Mode() const { return AnalyticsService::UserPropertyMode(); }

}  // namespace tovan
