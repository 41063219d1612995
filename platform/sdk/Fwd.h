// Forward declarations of the simulated SDK types.
#pragma once

namespace sdk {

class Analytics;
class App;
class Attribution;
class CrashReports;
class Installations;
class Messaging;
class RemoteConfig;
class TextMap;
struct ConfigValue;
struct ConversionCallbacks;
struct Parameter;
template <class T>
class Task;

}  // namespace sdk
