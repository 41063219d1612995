// QualitySettings: the engine's rendering quality switches the system sets; so far the vertical-sync count.
#pragma once

namespace engine {

class QualitySettings {
 public:
  /// Frames per vertical blank to wait: 0 off, 1 every blank, 2 every second one.
  static int vSyncCount() { return _vSyncCount; }
  static void SetVSyncCount(int count) { _vSyncCount = count; }

 private:
  static inline int _vSyncCount = 1;
};

}  // namespace engine
