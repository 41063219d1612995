// main: the `tovan` program. The start scene is chosen here: the game's scene builder (tovan::scene::BuildGame,
// from app/scene) plugs in here once it exists; until then the stand-in shows only the camera's clear colour.
#include "app/host/Host.h"

int main(int argc, char** argv) { return tovan::host::Main(argc, argv, tovan::host::EmptyScene()); }
