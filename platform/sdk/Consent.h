// Consent: the simulated consent SDK: consent information refreshed with request parameters, a form to load and
// show, scripted answers and the status the user's answer leaves; callbacks on the main thread, at the next frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct FormError {
  int code = 0;
  std::string message;
};

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

using ConsentCallback = std::function<void(std::optional<FormError> error)>;

/// A loaded consent form; showing it lets the user answer, which moves the status to the scripted answer.
class ConsentForm {
 public:
  void Show(ConsentCallback onDismissed);
};

/// The outcome of every later update, load and show.
struct ConsentScript {
  std::optional<FormError> updateError;
  bool formAvailable = true;
  /// The status an update leaves.
  ConsentStatus statusAfterUpdate = ConsentStatus::Required;
  std::optional<FormError> loadError;
  std::optional<FormError> showError;
  /// The status once the user has answered the form.
  ConsentStatus statusAfterAnswer = ConsentStatus::Obtained;
};

class Consent {
 public:
  static const char* StatusName(ConsentStatus status);

  /// Refreshes the consent information; `onUpdated` gets the scripted error, if any.
  static void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated);
  static bool IsConsentFormAvailable();
  static ConsentStatus Status();
  /// Forgets the stored consent: the status is Unknown until the next update.
  static void Reset();
  static void LoadForm(std::function<void(std::shared_ptr<ConsentForm> form, std::optional<FormError> error)> onLoaded);

  // ---- Simulation ----
  static void Script(ConsentScript script);
  /// Every call in order: "Update", "Reset", "LoadForm", "ShowForm".
  static std::vector<std::string> Calls();
  /// The parameters of the last update.
  static ConsentRequestParameters LastParameters();
  static void ResetSimulation();
};

}  // namespace sdk
