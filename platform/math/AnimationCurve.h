// AnimationCurve: a value over time made of keyframes joined by cubic Hermite segments, with wrap modes at the ends.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

/// One point of a curve. Tangents are slopes (value per unit of time); an infinite tangent makes a step.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}

  friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// How a curve continues before its first key and after its last.
enum class WrapMode {
  /// Hold the value of the end key.
  Clamp,
  /// Start again from the first key.
  Loop,
  /// Run the keys backward, then forward again.
  PingPong,
};

/// Keys stay sorted by time, at most one per time. Keys must have finite times; others are refused with an error.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Sorts the keys; of keys sharing a time, the first one given is kept.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd): both tangents are its slope.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// An S-shaped ease between the two points: both tangents are 0.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// A flat line at `value` from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  /// The curve's value at `time`. No keys give 0 and a single key its value everywhere. Between keys k0 and k1 it is
  /// the cubic Hermite of their values with k0.outTangent and k1.inTangent (scaled by the key interval); when either
  /// tangent is infinite it holds k0's value. Outside the keys the wrap modes apply.
  float Evaluate(float time) const;

  /// Inserts the key in time order and returns its index; returns -1 and changes nothing when a key already sits at
  /// that time or the time is not finite.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  /// Replaces the key at `index` by `key` (which may have a new time) and returns its new index; returns -1 and
  /// changes nothing when another key sits at the new time or it is not finite. A bad index throws std::out_of_range.
  int MoveKey(int index, Keyframe key);
  /// A bad index throws std::out_of_range.
  void RemoveKey(int index);
  /// Replaces every key, as the constructor does.
  void SetKeys(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }
  /// A bad index throws std::out_of_range.
  const Keyframe& operator[](int index) const;

  WrapMode preWrapMode() const { return _preWrapMode; }
  void SetPreWrapMode(WrapMode mode) { _preWrapMode = mode; }
  WrapMode postWrapMode() const { return _postWrapMode; }
  void SetPostWrapMode(WrapMode mode) { _postWrapMode = mode; }

 private:
  float WrapTime(float time) const;
  int IndexAtTime(float time) const;
  std::size_t CheckedIndex(int index) const;

  std::vector<Keyframe> _keys;
  WrapMode _preWrapMode = WrapMode::Clamp;
  WrapMode _postWrapMode = WrapMode::Clamp;
};

}  // namespace engine
