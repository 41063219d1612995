// WindowTest: the fixture of the tests that run the desktop window under a private X server: the server kept for
// the suite, a fresh folder for each test's files, the host's messages, and runs of a scene or of the game's own.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/host/DesktopHost.h"
#include "app/scene/SceneLook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "tests/app/host/Picture.h"
#include "tests/app/host/TemporaryFolder.h"
#include "tests/app/host/WindowPlayer.h"
#include "tests/app/host/XServer.h"

namespace tovan::host::testing {

/// Where a window test keeps a picture to be looked at after the run: `name`.png in the build folder's
/// "window-pictures".
inline std::string KeptPicturePath(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(TOVAN_BUILD_DIR) / "window-pictures";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

/// The game's start scene, with `addPlayer` adding the test's own player once the scene is built.
inline StartScene GameWith(std::function<void()> addPlayer) {
  return {"Game", [addPlayer = std::move(addPlayer)](engine::Scene& scene) {
            Mobrix::SceneLook::Build(scene);
            addPlayer();
          }};
}

/// The game's start scene with a `Player` (a behaviour that writes down what it sees in `sight`) on an object
/// named `name`.
template <class Player, class Sight>
StartScene GameWith(const std::string& name, Sight& sight) {
  return GameWith([name, &sight] { engine::GameObject::Create(name)->AddComponent<Player>()->sight = &sight; });
}

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { _server = std::make_unique<XServer>(); }
  static void TearDownTestSuite() { _server.reset(); }

  void SetUp() override {
    if (!_server->UseForSdl()) GTEST_SKIP() << "no X server can be started: " << _server->problem();
  }
  void TearDown() override { XServer::ForgetSdl(); }

  /// Runs `scene` with its data in the test's folder: the host's exit code.
  int Run(HostOptions options, const StartScene& scene) {
    options.dataFolder = _folder / "data";
    return RunWindow(options, scene, _messages);
  }
  /// Runs `scene` for `frames` frames and reads back the screenshot taken after the last one.
  Picture Shoot(const StartScene& scene, int frames = 3) {
    HostOptions options;
    options.screenshotPath = _folder / "shot.bmp";
    options.frames = frames;
    EXPECT_EQ(Run(options, scene), 0) << _messages.str();
    return Picture::LoadBmp(options.screenshotPath);
  }
  /// Runs the game's start scene for up to `frames` frames with a StepPlayer taking `steps`; `reached` names the
  /// step under way.
  int PlaySteps(int frames, std::vector<StepPlayer::Step> steps, std::string& reached) {
    HostOptions options;
    options.frames = frames;
    return Run(options, GameWith([steps = std::move(steps), &reached] {
                 auto* player = engine::GameObject::Create("Player")->AddComponent<StepPlayer>();
                 player->steps = steps;
                 player->reached = &reached;
               }));
  }

  static inline std::unique_ptr<XServer> _server;
  TemporaryFolder _folder;
  std::ostringstream _messages;
};

/// An orthographic camera 5 units high above the origin looking down: on the 540x960 window one unit is 96
/// pixels, x = 0 is column 270 and z = 0 is row 480 (rows from the top).
inline void AddCameraAbove(engine::Color background) {
  engine::GameObject* eye = engine::GameObject::Create("Main Camera");
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition(engine::Vector3(0.0f, 10.0f, 0.0f));
  eye->transform()->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5.0f;
  camera->backgroundColor = background;
}

}  // namespace tovan::host::testing
