// IGameFlow: what the screens, popups and dialogs, and the economy's views above them, ask of the running game and
// tell it. The game controller implements it and installs the lookup; these layers need not know the controller.
#pragma once

#include <vector>

#include "model/Product.h"

namespace tovan {

class BasePopup;
class BaseScreen;
struct ShopItem;
struct ShopPrice;

class IGameFlow {
 public:
  // ---- Asked ----
  /// The game's own popup or screen of that number, asked before the manager's own lookup; none when it has none.
  virtual BasePopup* GetPopup(int popupEnum) = 0;
  virtual BaseScreen* GetScreen(int screenEnum) = 0;
  /// Whether a navigation dialog shows now (showing it).
  virtual bool CheckShowNavigationDialog() = 0;
  /// Whether guided navigation `nav` may start.
  virtual bool CheckNavigation(int nav, bool skipScreenCheck) = 0;
  virtual bool GetCustomCondition(int condition) = 0;

  // ---- Told ----
  virtual void OnKernelLoadedAndFinishLoadingScreen() = 0;
  virtual void OnPlayScreens(bool on) = 0;
  virtual void UpdateActionTime() = 0;
  virtual void FreeAction() = 0;
  virtual void HandlerButtonPlay(bool retry) = 0;
  /// Remembers the products equipped before a level.
  virtual void Equip(std::vector<Product> products) = 0;
  virtual void DialogTest(int testEnum, int value) = 0;
  virtual void SelectLevel(int level) = 0;
  virtual void StartLevel(int level) = 0;
  virtual void StartUseShopItem(const ShopItem& item) = 0;
  virtual void ClearUseShopItem(bool success) = 0;
  virtual void OnShopStockFilled(const ShopPrice& price) = 0;
  virtual void HandlerShowNotEnough(int currency) = 0;

  /// How Current finds the scene's game; the game layer installs it.
  using Lookup = IGameFlow* (*)();
  static void SetLookup(Lookup lookup);
  /// The scene's game; none before a game controller exists or when the scene has none.
  static IGameFlow* Current();

 protected:
  ~IGameFlow() = default;
};

}  // namespace tovan
