#include "widgets/CameraAboveBanner.h"

#include <algorithm>

#include "platform/engine/Device.h"
#include "platform/engine/Transform.h"
#include "platform/engine/render/Camera.h"
#include "services/ads/AdsManager.h"

namespace tovan {
namespace {

/// A banner never takes more than this share of the screen from the view, whatever height it reports.
constexpr float kMostOfScreen = 0.5f;

}  // namespace

CameraAboveBanner::Room CameraAboveBanner::RoomFor(float size, float bannerPixels, float screenPixels) {
  if (screenPixels <= 0.0f || bannerPixels <= 0.0f) return {size, 0.0f};
  const float share = std::min(bannerPixels / screenPixels, kMostOfScreen);
  // The view's height over the screen's, 2 size, keeps its top: the banner's share is added below it.
  const float grown = size / (1.0f - share);
  return {grown, grown - size};
}

void CameraAboveBanner::LateUpdate() {
  engine::Camera* view = camera.Get();
  if (view == nullptr || !view->orthographic) return;
  engine::Transform& placement = *view->transform();
  // Anything other than this component's last change is a new framing to keep clear.
  if (placement.position() != _shownPosition || view->orthographicSize != _shownSize) {
    _framedPosition = placement.position();
    _framedSize = view->orthographicSize;
  }
  const Room room = RoomFor(_framedSize, AdsManager::BannerHeight(), static_cast<float>(engine::Screen::height()));
  _shownPosition = _framedPosition - placement.up() * room.shiftDown;
  _shownSize = room.size;
  placement.SetPosition(_shownPosition);
  view->orthographicSize = _shownSize;
}

}  // namespace tovan
