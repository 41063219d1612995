// StartScene: the scene a host runs, given to it by the program, and the stand-in scene until the game's exists.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Scene.h"

namespace tovan::host {

/// Registered with the World as build index 0 and loaded before the first frame, as an engine opens the first scene
/// of its build list; the builder runs inside a ConstructionScope at the end of the first frame, so the scene may
/// reload itself through engine::SceneManager.
struct StartScene {
  std::string name;
  std::function<void(engine::Scene&)> build;
};

/// A main camera high above the board plane, looking straight down; nothing else, so the window shows only the
/// camera's clear colour.
void BuildEmptyScene(engine::Scene& scene);

/// The stand-in start scene: "Empty", built by BuildEmptyScene.
StartScene EmptyScene();

}  // namespace tovan::host
