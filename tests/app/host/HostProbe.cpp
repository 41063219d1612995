// HostProbe: the recording.
#include "tests/app/host/HostProbe.h"

#include "platform/core/Random.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace tovan::host::testing {

// Each engine callback writes into the one ProbeRecord that ProbeScene hands to the probe, and
// none checks the pointer, so it must be set before the first callback runs.
void HostProbe::Start() {
  record->dataPath = engine::Application::persistentDataPath();
  for (int i = 0; i < 3; ++i) record->draws.push_back(engine::Random::Range(0, 1000000));
}

void HostProbe::Update() {
  ++record->updates;
  record->deltas.push_back(engine::Time::unscaledDeltaTime());
  // Calling an empty std::function throws, and empty is ProbeScene's default.
  if (onUpdate) onUpdate(record->updates);
}

void HostProbe::OnApplicationFocus(bool focused) { record->events.push_back(focused ? "focus" : "unfocus"); }
void HostProbe::OnApplicationPause(bool paused) { record->events.push_back(paused ? "pause" : "resume"); }
void HostProbe::OnDestroy() { record->events.push_back("destroy"); }

StartScene ProbeScene(ProbeRecord& record, std::function<void(int)> onUpdate, std::function<void()> more) {
  // The record is captured by reference and written to as late as OnDestroy, so it must outlive
  // the scene; the two functions are copied, so temporaries will do.
  return {"Probe", [&record, onUpdate, more](engine::Scene&) {
            auto* probe = engine::GameObject::Create("Probe")->AddComponent<HostProbe>();
            probe->record = &record;
            probe->onUpdate = onUpdate;
            if (more) more();
          }};
}

}  // namespace tovan::host::testing
