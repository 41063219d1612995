// AnimationCurve: key bookkeeping and Hermite evaluation.
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/math/IndexCheck.h"
#include "platform/math/Mathf.h"

namespace engine {
namespace {

// Keeps keys in strictly increasing time order and blends neighbours with cubic Hermite segments.
// The constructors that take keys go through SetKeys, while AddKey and MoveKey refuse a time that
// is not finite or already taken, so the order survives each edit. Evaluate relies on it: it wraps
// the time into the key range, finds the surrounding pair by binary search and blends that pair.
bool EarlierThan(const Keyframe& key, float time) { return key.time < time; }

// A NaN time would break the sort order the whole curve relies on.
bool IsUsableTime(float time) {
  if (std::isfinite(time)) return true;
  Debug::LogError("MATH: AnimationCurve keys need a finite time, got " + std::to_string(time) +
                  "; the key is left out.");
  return false;
}

// Needs k0.time < k1.time, since the interval is a divisor. Tangents are slopes per unit of time,
// so the interval scales them to match s. Keys (0, 0) and (2, 10) with slopes of 5 give at time 1:
// s = 0.5 and 0 + 1.25 + 5 - 1.25 = 5.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  float interval = k1.time - k0.time;
  float s = (time - k0.time) / interval;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  return h00 * k0.value + h10 * k0.outTangent * interval + h01 * k1.value + h11 * k1.inTangent * interval;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero; the slope is then 0 and SetKeys keeps just the start key.
  float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return {Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return {Keyframe(timeStart, value), Keyframe(timeEnd, value)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Must run before the sort, because NaN breaks the ordering std::stable_sort requires.
  std::erase_if(keys, [](const Keyframe& key) { return !IsUsableTime(key.time); });
  // Stability puts the first given of equal times in front, where std::unique keeps it: times 2,
  // 0, 2 become 0, 2, 2 and then 0, 2.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  auto sameTime = [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; };
  keys.erase(std::unique(keys.begin(), keys.end(), sameTime), keys.end());
  _keys = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
  if (!IsUsableTime(key.time)) return -1;
  auto at = std::lower_bound(_keys.begin(), _keys.end(), key.time, EarlierThan);
  if (at != _keys.end() && at->time == key.time) return -1;
  // Two statements: insert may reallocate, and begin() must be read after it.
  auto inserted = _keys.insert(at, key);
  return static_cast<int>(inserted - _keys.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
  std::size_t from = CheckedIndex(index);
  if (!IsUsableTime(key.time)) return -1;
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    // Refusals come before the erase, so they leave the curve untouched. The moved key is skipped
    // so that it may keep its own time.
    if (i != from && _keys[i].time == key.time) return -1;
  }
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(from));
  // With keys at 0, 1 and 2, moving index 0 to time 1.5 returns 1.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(CheckedIndex(index)));
}

const Keyframe& AnimationCurve::operator[](int index) const { return _keys[CheckedIndex(index)]; }

std::size_t AnimationCurve::CheckedIndex(int index) const {
  return static_cast<std::size_t>(detail::CheckedIndex("AnimationCurve key", index, length()));
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  const Keyframe& first = _keys.front();
  const Keyframe& last = _keys.back();
  if (_keys.size() == 1) return first.value;
  time = WrapTime(time);
  if (time <= first.time) return first.value;
  if (time >= last.time) return last.value;
  auto next = static_cast<std::size_t>(IndexAtTime(time));
  const Keyframe& k0 = _keys[next - 1];
  const Keyframe& k1 = _keys[next];
  // Tested before Hermite, whose sum would turn infinite or NaN.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  return Hermite(k0, k1, time);
}

float AnimationCurve::WrapTime(float time) const {
  float start = _keys.front().time;
  float end = _keys.back().time;
  WrapMode mode = WrapMode::Clamp;
  if (time < start) {
    mode = _preWrapMode;
  } else if (time > end) {
    mode = _postWrapMode;
  } else {
    return time;
  }
  switch (mode) {
    case WrapMode::Loop:
      return start + Mathf::Repeat(time - start, end - start);
    case WrapMode::PingPong:
      return start + Mathf::PingPong(time - start, end - start);
    case WrapMode::Clamp:
      break;
  }
  return time < start ? start : end;
}

// The first key later than `time`, kept within [1, length - 1] so there is always a key before it (NaN included).
int AnimationCurve::IndexAtTime(float time) const {
  auto later =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  return Mathf::Clamp(static_cast<int>(later - _keys.begin()), 1, length() - 1);
}

}  // namespace engine
