// ShopPrice: price texts, pictures and the stock counters in the day, week and player records.
#include "kernel/shop/ShopPrice.h"

#include <stdexcept>

#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerDailyData.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/data/ReactivePlayerWeeklyData.h"
#include "kernel/view/BaseFrameworkView.h"
#include "model/GameHooks.h"
#include "model/GraphicAssetDatabase.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace tovan {
namespace {

// The counter is found by stock type and item key together, so two prices with the same key and
// type share one counter.
int StockCounter(const ShopPrice& price) {
  const int key = price.priceKey.key;
  switch (price.priceKey.stockType) {
    case StockType::Daily:
      return BaseFrameworkView::DailyData().shopPriceStock[key];
    case StockType::LifeTime:
      return BaseFrameworkView::PlayerData().shopPriceStockLifeTime[key];
    case StockType::Weekly:
      return BaseFrameworkView::WeeklyData().shopPriceStock[key];
    default:
      // None also lands here, so callers must handle it before asking for a counter. Custom and
      // Subscription have no record to read.
      throw std::out_of_range(engine::Format("stockType: a {0} price has no stock counter", price.priceKey.stockType));
  }
}

}  // namespace

std::string ShopPrice::GetPriceText() const {
  if (quantity != Quantity::IapBuying) return engine::ToString(amount);
  const auto& getPriceText = GameHooks::Current().getPriceText;
  // Without a purchase service there is no store price to show.
  return getPriceText ? getPriceText(priceKey.key) : std::string();
}

std::optional<std::string> ShopPrice::GetImageSprite() const {
  const GraphicAssetDatabase* graphics = Kernel::GetDatabase<GraphicAssetDatabase>();
  // The lookup fails softly: no picture is returned and the error goes to the log.
  if (!graphics) {
    engine::Debug::LogError("tovan : no GraphicAssetDatabase is registered for the price picture");
    return std::nullopt;
  }
  return graphics->GetRewardImage(*this);
}

bool ShopPrice::IsInStock() const {
  // The None test must come first, because StockCounter throws for that type. With a limit of 3, a
  // counter of 2 is in stock and 3 is not; a limit of 0 is already sold out at a counter of 0.
  return priceKey.stockType == StockType::None || StockCounter(*this) < priceKey.stock;
}

engine::Vector2Int ShopPrice::GetProgress() const {
  if (priceKey.stockType == StockType::None) return {0, priceKey.stock};
  // The counter is passed on unclamped, so it can exceed the limit if the catalogue lowers the
  // limit after purchases.
  return {StockCounter(*this), priceKey.stock};
}

}  // namespace tovan
