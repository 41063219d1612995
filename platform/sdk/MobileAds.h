// MobileAds: the simulated ad SDK: initialisation with adapter statuses, banner views and full-screen ads
// (interstitial, rewarded, app-open) with scripted outcomes per ad unit, delivered from the SDK's own context.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/InlineFunction.h"

namespace sdk {

struct AdError {
  int code = 0;
  std::string message;
};

/// A paid impression: micros of the currency, with the network's precision (0 unknown, 1 estimated, 2 publisher
/// provided, 3 precise).
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  int precision = 3;
};

/// The name of a precision: "Unknown", "Estimated", "PublisherProvided" or "Precise".
const char* PrecisionName(int precision);

struct Reward {
  std::string type = "coins";
  double amount = 1.0;
};

struct ResponseInfo {
  std::string responseId;
  std::string adapterClassName;
};

struct AdapterStatus {
  std::string name;
  bool ready = true;
  std::string description;
};

struct InitializationStatus {
  std::vector<AdapterStatus> adapters;
};

/// When a rewarded ad reports the reward: never, before its close callback or after it.
enum class RewardTiming { None, BeforeClose, AfterClose };
/// The order of the app's notifications around a full-screen ad: focus first (focus lost, then pause; on close
/// pause off, then focus) or pause first.
enum class FocusOrder { FocusFirst, PauseFirst };

/// The outcome of every load and show of one ad unit.
struct AdScript {
  /// Seconds of real time from a load to its answer.
  double fillAfter = 1.0;
  /// Set: the load fails with this code ("no fill").
  std::optional<int> noFillCode;
  /// Set: the show fails with this error, and the ad stays unshown.
  std::optional<AdError> showFailure;
  RewardTiming reward = RewardTiming::BeforeClose;
  Reward rewardItem;
  /// Set: a paid event right after the ad opens (a banner: after it loads).
  std::optional<AdValue> paid;
  /// A click right after the ad opens.
  bool click = false;
  /// Seconds of real time a full-screen ad stays in front.
  double showSeconds = 2.0;
};

/// The calls an ad makes back, all from the SDK's context (never the main thread's dispatcher): whoever touches
/// the game from them hands over to the main thread first.
/// Each listener is kept in place when small (a Ref and a few values), so listening to a new ad takes nothing from
/// the heap.
struct FullScreenAdEvents {
  engine::InlineFunction<void()> opened;
  engine::InlineFunction<void()> closed;
  engine::InlineFunction<void(const AdError&)> failedToShow;
  engine::InlineFunction<void()> clicked;
  engine::InlineFunction<void(const AdValue&)> paid;
};

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

/// One loaded interstitial, rewarded or app-open ad.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using LoadCallback = engine::InlineFunction<void(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error)>;

  FullScreenAdEvents events;

  FullScreenAd(FullScreenFormat format, std::string adUnitId, AdScript script);
  /// Loaded, not yet shown and not destroyed.
  bool CanShowAd() const;
  /// Shows the ad; a rewarded ad reports its reward to `onReward`.
  void Show(std::function<void(const Reward&)> onReward = {});
  void Destroy();
  const std::string& AdUnitId() const { return _adUnitId; }
  FullScreenFormat Format() const { return _format; }
  /// The load's response, made with the ad.
  const ResponseInfo& GetResponseInfo() const { return _response; }
  /// Seconds of real time it stays in front once shown.
  double ShowSeconds() const { return _script.showSeconds; }

 private:
  FullScreenFormat _format;
  std::string _adUnitId;
  AdScript _script;
  ResponseInfo _response;
  bool _shown = false;
  bool _destroyed = false;
};

/// Loads one full-screen ad; `callback` gets the ad, or none and the error, from the SDK's context.
void LoadInterstitialAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback);
void LoadRewardedAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback);
void LoadAppOpenAd(const std::string& adUnitId, FullScreenAd::LoadCallback callback);

struct BannerEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> loadFailed;
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void()> clicked;
  std::function<void(const AdValue&)> paid;
};

/// A banner size in density-independent pixels.
struct AdSize {
  int width = 320;
  int height = 50;
  /// The medium rectangle, 300 x 250.
  static AdSize MediumRectangle() { return {300, 250}; }
  /// The anchored adaptive banner for a full width of `widthDp`: about a tenth of the width, 50 to 90 high.
  static AdSize AnchoredAdaptive(int widthDp);
};

enum class AdPosition { Top, Bottom };

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  BannerEvents events;

  /// `heightPixels` is the height the banner takes once loaded.
  BannerView(std::string adUnitId, int heightPixels);
  /// A banner of `size` at `position`; its height in pixels follows the screen density.
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  void LoadAd();
  void Show();
  void Hide();
  void Destroy();
  bool IsVisible() const;
  /// Simulation: the user taps the loaded banner; its full-screen content opens now and closes after the script's
  /// show time.
  void Tap();
  /// 0 until loaded.
  float GetHeightInPixels() const;
  ResponseInfo GetResponseInfo() const;
  const std::string& AdUnitId() const { return _adUnitId; }
  AdSize Size() const { return _size; }
  AdPosition Position() const { return _position; }

 private:
  std::string _adUnitId;
  int _heightPixels;
  AdSize _size;
  AdPosition _position = AdPosition::Bottom;
  bool _loaded = false;
  bool _visible = true;
  bool _destroyed = false;
};

class MobileAds {
 public:
  /// Sample ad-unit ids that always serve test ads.
  static constexpr const char* kSampleBannerId = "sim-test/banner";
  static constexpr const char* kSampleInterstitialId = "sim-test/interstitial";
  static constexpr const char* kSampleRewardedId = "sim-test/rewarded";
  static constexpr const char* kSampleAppOpenId = "sim-test/app-open";
  static constexpr const char* kSampleNativeId = "sim-test/native";

  /// Reports every adapter's status once the SDK has started (at the next pump).
  static void Initialize(std::function<void(const InitializationStatus&)> onInitialized);
  static bool IsInitialized();
  /// The request configuration's test devices: their requests get test ads.
  static void SetTestDeviceIds(std::vector<std::string> ids);
  static std::vector<std::string> TestDeviceIds();
  /// Opens the ad inspector; `onClosed` gets its error, if any (the simulation has none).
  static void OpenAdInspector(std::function<void(std::optional<AdError>)> onClosed);
  /// The banner views now on screen (loaded, shown, not destroyed), for a host that draws them.
  static std::vector<std::shared_ptr<BannerView>> VisibleBanners();
  /// The full-screen ad in front, if any.
  static std::shared_ptr<FullScreenAd> FullScreenInFront();

  // ---- Simulation ----
  /// The outcome for every later load and show of `adUnitId`.
  static void Script(const std::string& adUnitId, AdScript script);
  /// The outcome of units without their own script.
  static void SetDefaultScript(AdScript script);
  static void SetAdapters(std::vector<AdapterStatus> adapters);
  static void SetFocusOrder(FocusOrder order);
  /// Runs the SDK's due callbacks, in the order they became due. The frame loop calls it at its input phase;
  /// tests may call it too.
  static void Pump();
  /// A full-screen ad is in front.
  static bool IsShowingFullScreen();
  /// Every call in order: "Initialize", "LoadInterstitial <unit>", "Show <unit>", "Destroy <unit>", "LoadBanner
  /// <unit>", "ShowBanner <unit>", "HideBanner <unit>", "DestroyBanner <unit>", "SetTestDeviceIds <n>",
  /// "OpenAdInspector".
  static std::vector<std::string> Calls();
  static void Reset();
};

}  // namespace sdk
