// Consent: the state behind one lock; answers go through the dispatcher so they reach the main thread.
#include "platform/sdk/Consent.h"

#include <utility>

#include "platform/engine/Dispatcher.h"
#include "platform/sdk/SharedState.h"

namespace sdk {
namespace {

// Stands in for a consent service that follows a script. Each request notes its name and copies
// the current script in one locked step, changes the status from that copy, then posts its
// callback to the dispatcher. The state is changed before the answer is posted, so a callback that
// reads the status finds the result already in place.
struct ConsentState {
  ConsentScript script;
  ConsentStatus status = ConsentStatus::Unknown;
  bool formAvailable = false;
  ConsentRequestParameters lastParameters;
  std::vector<std::string> calls;
};

template <class F>
auto Locked(F&& f) {
  return detail::Shared<ConsentState>().Locked(std::forward<F>(f));
}

// Noting the call and copying the script share one lock, so the caller works from one consistent
// script, and a later Script call affects only later requests.
ConsentScript Record(const char* call) {
  return Locked([&](ConsentState& state) {
    state.calls.emplace_back(call);
    return state.script;
  });
}

// An empty callback is posted too and skipped when its turn comes, so callers need not test for
// one.
void Answer(ConsentCallback callback, std::optional<FormError> error) {
  engine::Dispatcher::Post([callback = std::move(callback), error = std::move(error)] {
    if (callback) callback(error);
  });
}

}  // namespace

const char* Consent::StatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown:
      return "Unknown";
    case ConsentStatus::NotRequired:
      return "NotRequired";
    case ConsentStatus::Required:
      return "Required";
    case ConsentStatus::Obtained:
      return "Obtained";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

void Consent::Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) {
  ConsentScript script = Record("Update");
  Locked([&](ConsentState& state) {
    state.lastParameters = parameters;
    state.formAvailable = script.formAvailable;
    // A failed update leaves the status alone, though the parameters and the form flag have
    // already been taken over.
    if (script.updateError) return;
    // An answer the user already gave stands.
    if (state.status != ConsentStatus::Obtained) state.status = script.statusAfterUpdate;
  });
  Answer(std::move(onUpdated), script.updateError);
}

bool Consent::IsConsentFormAvailable() {
  return Locked([](ConsentState& state) { return state.formAvailable; });
}

ConsentStatus Consent::Status() {
  return Locked([](ConsentState& state) { return state.status; });
}

void Consent::Reset() {
  Record("Reset");
  Locked([](ConsentState& state) {
    // The script, the recorded calls and the last parameters stay; only what an update or an
    // answer produces is forgotten.
    state.status = ConsentStatus::Unknown;
    state.formAvailable = false;
  });
}

void Consent::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)> onLoaded) {
  ConsentScript script = Record("LoadForm");
  // The form is null exactly when there is an error, so the receiver can test either one.
  std::shared_ptr<ConsentForm> form = script.loadError ? nullptr : std::make_shared<ConsentForm>();
  engine::Dispatcher::Post([onLoaded = std::move(onLoaded), form, error = script.loadError] {
    if (onLoaded) onLoaded(form, error);
  });
}

void ConsentForm::Show(ConsentCallback onDismissed) {
  ConsentScript script = Record("ShowForm");
  // A failed show leaves the status as it was. With the default script, Update gives Required,
  // Show gives Obtained, and a further Update keeps Obtained.
  if (!script.showError) {
    Locked([&](ConsentState& state) { state.status = script.statusAfterAnswer; });
  }
  Answer(std::move(onDismissed), script.showError);
}

void Consent::Script(ConsentScript script) {
  Locked([&](ConsentState& state) { state.script = std::move(script); });
}

std::vector<std::string> Consent::Calls() {
  return Locked([](ConsentState& state) { return state.calls; });
}

ConsentRequestParameters Consent::LastParameters() {
  return Locked([](ConsentState& state) { return state.lastParameters; });
}

void Consent::ResetSimulation() { detail::Shared<ConsentState>().Reset(); }

}  // namespace sdk
