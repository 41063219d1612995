// HostProbe: a behaviour that writes what the host does to the game (frames, time steps, pause and focus, the data
// folder) into a record the test owns, and runs the test's own action at each update.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/host/StartScene.h"
#include "platform/engine/Component.h"

namespace tovan::host::testing {

struct ProbeRecord {
  int updates = 0;
  std::vector<float> deltas;
  /// "unfocus", "pause", "resume", "focus", "destroy", in order.
  std::vector<std::string> events;
  std::string dataPath;
  /// Random::Range(0, 1000000) three times at Start.
  std::vector<int> draws;
};

class HostProbe : public engine::Behaviour {
 public:
  TOVAN_TYPE(HostProbe, engine::Behaviour)

  ProbeRecord* record = nullptr;
  /// Runs in each Update with the number of updates so far (1 at the first).
  std::function<void(int)> onUpdate;

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
};

/// A start scene of one probe, then whatever `more` adds.
StartScene ProbeScene(ProbeRecord& record, std::function<void(int)> onUpdate = {}, std::function<void()> more = {});

}  // namespace tovan::host::testing
