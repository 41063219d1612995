// LeaderBoardItemView: one row of the online leaderboard's frame; nothing fills it, as there is no online board.
#pragma once

#include <string>
#include <vector>

#include "kernel/pools/PoolItem.h"
#include "platform/engine/Ref.h"

namespace tovan {

class BindingToStringTextChange;
class IndexBindingScript;
class ToggleScript;

class LeaderBoardItemView : public PoolItem {
 public:
  TOVAN_TYPE(LeaderBoardItemView, PoolItem)

  std::vector<engine::Ref<IndexBindingScript>> rank;
  engine::Ref<BindingToStringTextChange> profileName;
  engine::Ref<IndexBindingScript> score;
  engine::Ref<IndexBindingScript> avatarBindings;
  std::vector<engine::Ref<ToggleScript>> isCurrent;

  /// `imageUrl` names the avatar by number; another text keeps the row's random avatar.
  void SetData(const std::string& imageUrl, int rankIndex, const std::string& playerName, int playerScore);
  int Avatar() const { return _randomAvt; }

 protected:
  /// A random avatar among the binding's states.
  void Register() override;

 private:
  void RefreshAvatar();

  std::string _url;
  int _randomAvt = 0;
};

}  // namespace tovan
