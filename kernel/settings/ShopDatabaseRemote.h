// ShopDatabaseRemote: the shop catalogue's remote override, bound in the scene to the key shop_database.
#pragma once

#include "kernel/settings/BaseRemoteDatabase.h"
#include "kernel/shop/ShopDatabase.h"

namespace tovan {

class ShopDatabaseRemote : public BaseRemoteDatabase<ShopDatabase> {
 public:
  TOVAN_TYPE(ShopDatabaseRemote, BaseRemoteDatabase<ShopDatabase>)

  ShopDatabaseRemote() { remoteKey = RemoteConfigDatabaseKey::shop_database; }
};

}  // namespace tovan
