// AdsRenderer: the SDK reports which banners are on screen and which full-screen ad is in front; the ad closes by
// itself after its scripted time, which ends the overlay.
#include "app/host/AdsRenderer.h"

#include <array>
#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/sdk/MobileAds.h"

namespace tovan::host {
namespace {

const char* FormatName(sdk::FullScreenFormat format) {
  switch (format) {
    case sdk::FullScreenFormat::Interstitial:
      return "Interstitial";
    case sdk::FullScreenFormat::Rewarded:
      return "Rewarded video";
    case sdk::FullScreenFormat::AppOpen:
      return "App-open ad";
  }
  return "Ad";
}

}  // namespace

void AdsRenderer::Box(engine::Rect box, engine::Color color) {
  const std::array<engine::Vector2, 4> corners{engine::Vector2{box.x, box.y}, engine::Vector2{box.x + box.width, box.y},
                                               engine::Vector2{box.x + box.width, box.y + box.height},
                                               engine::Vector2{box.x, box.y + box.height}};
  _painter.FillConvex(corners, color);
}

void AdsRenderer::Draw() {
  const float width = static_cast<float>(_painter.width());
  const float height = static_cast<float>(_painter.height());
  for (const std::shared_ptr<sdk::BannerView>& banner : sdk::MobileAds::VisibleBanners()) {
    const sdk::AdSize size = banner->Size();
    const float stripHeight = banner->GetHeightInPixels();
    // Full-width banners span the window; fixed sizes sit centred at their own width.
    const float stripWidth = size.height >= 250 ? stripHeight * static_cast<float>(size.width) / size.height : width;
    const engine::Rect box{(width - stripWidth) / 2.0f, 0.0f, stripWidth, stripHeight};
    Box(box, kBannerColor);
    _text.Draw("Test banner " + std::to_string(size.width) + "x" + std::to_string(size.height),
               static_cast<int>(stripHeight * 0.3f), box, {1, 1}, kLabelColor);
  }
  if (std::shared_ptr<sdk::FullScreenAd> ad = sdk::MobileAds::FullScreenInFront()) {
    const engine::Rect screen{0.0f, 0.0f, width, height};
    Box(screen, kOverlayColor);
    _text.Draw(std::string("Test ad: ") + FormatName(ad->Format()) + " (" + ad->AdUnitId() + ")",
               static_cast<int>(height * 0.03f), screen, {1, 1}, kLabelColor);
  }
  _text.EndFrame();
}

}  // namespace tovan::host
