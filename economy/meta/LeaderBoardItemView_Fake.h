// LeaderBoardItemView_Fake: one pooled row of the on-device leaderboard.
#pragma once

#include <vector>

#include "economy/meta/LeaderBoardData.h"
#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BindingToStringTextChange;
class IndexBindingScript;
class ToggleScript;

class LeaderBoardItemView_Fake : public PoolItem {
 public:
  TOVAN_TYPE(LeaderBoardItemView_Fake, PoolItem)

  /// Get the 0-based rank.
  std::vector<engine::Ref<IndexBindingScript>> rank;
  /// May be empty.
  engine::Ref<BindingToStringTextChange> profileName;
  engine::Ref<IndexBindingScript> score;
  engine::Ref<IndexBindingScript> avatarBindings;
  /// On for the player's own row.
  std::vector<engine::Ref<ToggleScript>> isCurrent;

  void SetData(const LeaderBoardData& data);
};

}  // namespace tovan
