// ProfileRxScrollItem: one recycled row of a ranking list: name, score, rank, avatar and highlight of a ProfileData.
#pragma once

#include <vector>

#include "economy/meta/ProfileData.h"
#include "platform/engine/Ref.h"
#include "widgets/RxScrollItem.h"

namespace tovan {

class BindingToStringTextChange;
class IndexBindingScript;

class ProfileRxScrollItem : public RxScrollItem {
 public:
  TOVAN_TYPE(ProfileRxScrollItem, RxScrollItem)

  /// Each may be empty.
  engine::Ref<BindingToStringTextChange> txtName;
  std::vector<engine::Ref<IndexBindingScript>> scoreBindings;
  std::vector<engine::Ref<IndexBindingScript>> rankBindings;
  std::vector<engine::Ref<IndexBindingScript>> avatarBindings;
  std::vector<engine::Ref<IndexBindingScript>> indexBindings;
  std::vector<engine::Ref<IndexBindingScript>> stateBindings;

  void SetData(const ProfileData& data);
  const ProfileData& Data() const { return _data; }
  /// The index goes to indexBindings too.
  void OnValueChanged() override;

 private:
  ProfileData _data;
};

}  // namespace tovan
