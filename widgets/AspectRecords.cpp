/*
 * Measures the current aspect for choosing records, casting before the division so that 1080 by
 * 1920 gives 0.5625 and not 0.
 */
#include "widgets/AspectRecords.h"

#include "platform/engine/Device.h"
#include "platform/engine/render/Camera.h"

namespace tovan {

float MainCameraAspect() {
  if (const engine::Camera* camera = engine::Camera::main())
    return static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight());
  return static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
}

}  // namespace tovan
