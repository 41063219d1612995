// App: the simulated analytics SDK's default app, the handle its other modules hang off.
#pragma once

#include <string>

namespace sdk {

class App {
 public:
  static App& DefaultInstance() {
    static App instance;
    return instance;
  }
  const std::string& Name() const { return _name; }

 private:
  std::string _name = "[DEFAULT]";
};

}  // namespace sdk
