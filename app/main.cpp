// main: the `tovan` program over the game's scene.
#include "app/host/Host.h"
#include "app/scene/GameScene.h"

int main(int argc, char** argv) {
  return tovan::host::Main(argc, argv, {Mobrix::GameScene::kName, Mobrix::GameScene::Build});
}
