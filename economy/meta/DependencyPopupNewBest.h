// DependencyPopupNewBest: the new-best popup's add-on: a ranking list around the player, made of editor rows, the
// online neighbours when there are any, and the player's own row.
#pragma once

#include <vector>

#include "economy/meta/ProfileData.h"
#include "platform/engine/Ref.h"
#include "ui/popups/BasePopup.h"

namespace tovan {

class InfinitiveScrollRect;
class ProfileRxScrollItem;

class DependencyPopupNewBest : public BasePopupDependency {
 public:
  TOVAN_TYPE(DependencyPopupNewBest, BasePopupDependency)

  /// A pair of row indexes; `To` is the player's row.
  struct FromTo {
    int From = 0;
    int To = 0;
  };

  engine::Ref<InfinitiveScrollRect> scrollRect;
  /// The editor-made rows.
  std::vector<ProfileData> profiles;
  /// The player's own row outside the list.
  engine::Ref<ProfileRxScrollItem> playerProfile;
  FromTo fromTo;

  /// The rows of the last show.
  const std::vector<ProfileData>& Rows() const { return clone; }
  void OnShow() override;

 protected:
  void Register() override;

 private:
  /// The rows with the player's row at `To`, and the rows below it lifted above their predecessors.
  void BuildRows();

  std::vector<ProfileData> clone;
  std::vector<ProfileData> aroundPeople;
};

}  // namespace tovan
