#include "game/puzzle/SplineExtensions.h"

namespace Mobrix::SplineExtensions {

void GetNearest(const spline::SplineContainer& container, const engine::Vector3& findPos, engine::Vector3& position,
                float& t, int divide) {
  position = findPos;
  t = 0.0f;
  float best = 1000.0f;
  int taken = 0;
  // The container keeps the samples until the road changes: a join searches them without evaluating the road.
  const std::span<const engine::Vector3> samples = container.SamplePath(divide);
  for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
    const engine::Vector3& sample = samples[static_cast<std::size_t>(i)];
    const float distance = engine::Vector3::Distance(sample, findPos);
    if (distance < best) {
      best = distance;
      position = sample;
      taken = i;
    }
  }
  if (divide > 0) t = static_cast<float>(taken) / static_cast<float>(divide);
}

engine::Vector3 GetPosAtT(const spline::SplineContainer& container, float t) {
  return container.EvaluatePosition(container.Path(), t);
}

void GetPosAtDistance(const spline::SplineContainer& container, float currentT, float distance,
                      engine::Vector3& position, float& t) {
  const spline::SplinePath& path = container.Path();
  const float length = container.CalculateLength(path);
  // A path of no length has nowhere to go: dividing by it would make t infinite or NaN.
  t = length > 0.0f ? currentT + distance / length : currentT;
  position = path.EvaluatePosition(t);
}

}  // namespace Mobrix::SplineExtensions
