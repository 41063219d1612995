// IInStockCheck: a view that shows or hides itself by its shop item's stock; a screen re-checks such views each time
// it shows. A screen holds them by engine::Ref made from the view's own Ref (which carries the view's lifetime).
#pragma once

namespace tovan {

class IInStockCheck {
 public:
  /// Shows or hides the view, and sets its bindings, by whether its item is in stock.
  virtual void CheckActiveIfInStock() = 0;

 protected:
  ~IInStockCheck() = default;
};

}  // namespace tovan
