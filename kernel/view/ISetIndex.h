// ISetIndex: anything that takes an index from its owner (animators, pooled views) without the owner knowing what
// the index means to it.
#pragma once

namespace tovan {

class ISetIndex {
 public:
  virtual ~ISetIndex() = default;
  virtual void SetIndex(int value) = 0;
};

}  // namespace tovan
