// The developer switches: the console log follows the stored "logEnabled" at creation.
#if defined(TOVAN_DEVELOPER_BUILD)

#include <gtest/gtest.h>

#include "devtools/DisableLogScript.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "tests/support/EngineFixture.h"

namespace devtoolstest {

using DeveloperSwitches = testkit::EngineFixture;

TEST_F(DeveloperSwitches, TheConsoleFollowsTheStoredSwitchElseTheScriptsOwn) {
  struct Case {
    int stored;
    bool own;
    bool console;
  };
  // A stored value of -1 means that no key is written, which leaves the script's own setting in
  // charge. Only a stored 1 turns the console on: 2 counts as off even though the script's own
  // setting is on.
  const Case cases[] = {{-1, true, true}, {-1, false, false}, {1, false, true}, {0, true, false}, {2, true, false}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::DeleteAll();
    if (c.stored >= 0) engine::PlayerPrefs::SetInt("logEnabled", c.stored);
    // Starting from the opposite state makes the check fail if the script writes nothing.
    engine::Debug::SetConsoleEnabled(!c.console);
    {
      engine::ConstructionScope scope;
      // The field is set before the scope closes, and the console is read after it.
      engine::GameObject::Create("Switch")->AddComponent<tovan::DisableLogScript>()->logEnable = c.own;
    }
    EXPECT_EQ(engine::Debug::ConsoleEnabled(), c.console) << c.stored << " " << c.own;
  }
  engine::Debug::SetConsoleEnabled(false);
}

}  // namespace devtoolstest

#endif
