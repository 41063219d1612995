// Application: the host's facts and switches (data folder, frame rate, pause and focus, links, reachability).
#pragma once

#include <string>
#include <vector>

#include "platform/engine/SystemLanguage.h"

namespace engine {

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Application {
 public:
  /// The folder for the player's files; set by the host (or a test) before anything is saved.
  static const std::string& persistentDataPath() { return _persistentDataPath; }
  static void SetPersistentDataPath(std::string path) { _persistentDataPath = std::move(path); }

  static const std::string& identifier() { return _identifier; }
  static void SetIdentifier(std::string id) { _identifier = std::move(id); }
  static const std::string& version() { return _version; }
  static void SetVersion(std::string version) { _version = std::move(version); }

  /// The language the device is set to (English until the host or a test sets another).
  static SystemLanguage systemLanguage() { return _systemLanguage; }
  static void SetSystemLanguage(SystemLanguage language) { _systemLanguage = language; }

  static int targetFrameRate() { return _targetFrameRate; }
  static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

  static NetworkReachability internetReachability() { return _reachability; }
  static void SetInternetReachability(NetworkReachability reachability) { _reachability = reachability; }

  static bool isFocused() { return _focused; }
  static bool isPaused() { return _paused; }

  /// The app goes to the background: focus lost, then paused (behaviours hear both).
  static void Leave();
  /// The app returns: unpaused, then focused.
  static void Return();
  /// Leaves (`inFront` false) or returns with the focus and the pause notification in the order asked; around a
  /// full-screen ad a phone may report them either way.
  static void SetInFront(bool inFront, bool focusFirst);
  /// Leaves the app for `seconds` of real and wall-clock time without running frames, then returns.
  static void LeaveFor(double seconds);

  /// Accepts only https: and market: links; they are recorded for the host, never run through a shell.
  static bool OpenURL(const std::string& url);
  static const std::vector<std::string>& openedUrls() { return _openedUrls; }

  static void Quit() { _quitRequested = true; }
  static bool quitRequested() { return _quitRequested; }

  static void Reset();

 private:
  static void SetFocus(bool focused);
  static void SetPause(bool paused);

  static inline std::string _persistentDataPath;
  static inline std::string _identifier = "com.tovan.mobrix";
  static inline std::string _version = "1.0.0";
  static inline SystemLanguage _systemLanguage = SystemLanguage::English;
  static inline int _targetFrameRate = -1;
  static inline NetworkReachability _reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline bool _focused = true;
  static inline bool _paused = false;
  static inline bool _quitRequested = false;
  static inline std::vector<std::string> _openedUrls;
};

}  // namespace engine
