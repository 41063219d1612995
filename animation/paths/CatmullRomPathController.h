// CatmullRomPathController: a uniform Catmull-Rom spline through the knots (handles unused), and the lazy point
// sequence of such a spline through any list of nodes.
#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "animation/paths/BasePathController.h"

namespace tovan {

/// Converts a node of any type to a point.
template <class T>
using ToVector3 = std::function<engine::Vector3(const T&)>;

/// The points of a Catmull-Rom spline through a node list, produced one per request: node 0, then `slices` + 1
/// points per segment, each segment ending exactly on its node. A looping sequence never ends. Each range-for
/// starts again from the beginning. The nodes must outlive it.
class CatmullRomSequence {
 public:
  CatmullRomSequence(int nodeCount, std::function<engine::Vector3(int)> node, int slices, bool loop)
      : _count(nodeCount), _node(std::move(node)), _slices(slices), _loop(loop) {}

  class Iterator {
   public:
    using value_type = engine::Vector3;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(const CatmullRomSequence* sequence) : _sequence(sequence) { Advance(); }
    engine::Vector3 operator*() const { return _value; }
    Iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return _done; }

   private:
    void Advance();

    const CatmullRomSequence* _sequence = nullptr;
    bool _started = false;
    bool _done = false;
    int _current = 0;
    int _step = 0;
    engine::Vector3 _value;
  };

  Iterator begin() const { return Iterator(this); }
  std::default_sentinel_t end() const { return {}; }

 private:
  int _count;
  std::function<engine::Vector3(int)> _node;
  int _slices;
  bool _loop;
};

class CatmullRomPathController : public BasePathController {
 public:
  using BasePathController::BasePathController;

  /// The whole non-looping sequence through the knots with `segment` slices.
  void GizmoPath(std::vector<engine::Vector3>& gizmoPath, float& length, int segment) override;
  engine::Vector3 GetPosition(int index1, float elapseTime, float duration) const override;
  /// Not supported on this kind: throws std::logic_error.
  void StartAtPosition(engine::Vector3 position) override;
  float GetLength(int pathIndex) const override { return SampledLength(pathIndex); }

  /// The spline with tension 0.5 from `start` (t = 0) to `end` (t = 1), t = elapsedTime / duration.
  static engine::Vector3 CatmullRom(engine::Vector3 previous, engine::Vector3 start, engine::Vector3 end,
                                    engine::Vector3 next, float elapsedTime, float duration);
  static CatmullRomSequence NewCatmullRom(std::span<const engine::Vector3> points, int slices, bool loop);
  template <class T>
  static CatmullRomSequence NewCatmullRom(const std::vector<T>& nodes, ToVector3<T> toVector3, int slices, bool loop) {
    return CatmullRomSequence(
        static_cast<int>(nodes.size()),
        [&nodes, convert = std::move(toVector3)](int i) { return convert(nodes[static_cast<std::size_t>(i)]); }, slices,
        loop);
  }
  static engine::Vector3 Identity(engine::Vector3 v) { return v; }
};

}  // namespace tovan
