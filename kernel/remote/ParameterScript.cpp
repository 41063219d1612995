// ParameterScript: the parameter rules.
#include "kernel/remote/ParameterScript.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "common/math/ClampToInt.h"
#include "kernel/remote/RemoteConfigHelper.h"
#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace tovan {
namespace {

// Yields a tuning number by switching on paramType. List reads and running sums go through the
// bounds-checked At, so a bad index becomes a std::out_of_range and never an out-of-bounds read.
// The float rules can also take a remote number, narrowed by ToFloat, or a random draw; those two
// ignore the index.
template <class T>
const T& At(const std::vector<T>& parameters, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= parameters.size()) {
    throw std::out_of_range(engine::Format("parameters: no parameter {0} of {1}", i, parameters.size()));
  }
  return parameters[static_cast<std::size_t>(i)];
}

/// parameters[0] + ... + parameters[i], 0 for a negative i.
template <class Sum, class T>
Sum RunningSum(const std::vector<T>& parameters, int i) {
  Sum sum{};
  // With parameters {5, 2, 3}, i = 1 gives 7, while i = 3 throws at k = 3 and no partial sum comes
  // back.
  for (int k = 0; k <= i; ++k) sum += At(parameters, k);
  return sum;
}

/// A remote number beyond the float range saturates instead of overflowing.
float ToFloat(double number) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // NaN fails both comparisons and so passes through the cast as NaN.
  return static_cast<float>(number > kMax ? kMax : number < -kMax ? -kMax : number);
}

}  // namespace

float ParameterScriptFloat::GetValue(int i) {
  switch (paramType) {
    case ParameterScriptFloatType::Independent:
      return At(parameters, i);
    case ParameterScriptFloatType::Increment:
      return RunningSum<float>(parameters, i);
    case ParameterScriptFloatType::RemoteConfigKey:
      if (remoteConfigKey.empty()) return At(parameters, 0);
      return ToFloat(RemoteConfigHelper::GetValueDouble(remoteConfigKey));
    case ParameterScriptFloatType::Random:
      return engine::Random::Range(random.x, random.y);
    default:
      throw std::out_of_range(engine::Format("paramType: no parameter rule {0}", paramType));
  }
}

int ParameterScriptInt::GetValue(int i) {
  switch (paramType) {
    case ParameterScriptIntType::Independent:
      return At(parameters, i);
    case ParameterScriptIntType::Increment:
      // Summing in 64 bits keeps two entries of 2000000000 at 4000000000, which is then clamped to
      // 2147483647; an int sum would overflow first.
      return ClampToInt(RunningSum<std::int64_t>(parameters, i));
    default:
      throw std::out_of_range(engine::Format("paramType: no parameter rule {0}", paramType));
  }
}

}  // namespace tovan
