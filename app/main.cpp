// main: the `tovan` program over the game's scene, dressed with its interface.
#include "app/host/Host.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneLook.h"

int main(int argc, char** argv) {
  return tovan::host::Main(argc, argv, {Mobrix::GameScene::kName, Mobrix::SceneLook::Build});
}
