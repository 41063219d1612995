// DependencyPopupProfile: what the profile popup shows, and the edit.
#include "economy/meta/DependencyPopupProfile.h"

#include <string>
#include <utility>

#include "animation/bindable/ToggleScript.h"
#include "common/extensions/TimingExtensions.h"
#include "economy/meta/PlayFabManager2.h"
#include "economy/meta/PopupUpdateProfile.h"
#include "kernel/audio/ShortHand.h"
#include "kernel/core/Kernel.h"
#include "kernel/data/ReactivePlayerData.h"
#include "kernel/events/SubjectController.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/TextGraphic.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenRoot.h"
#include "widgets/bindable/IndexBindingScript.h"

namespace tovan {

// Keeps the profile popup in step with the profile service and the player record. Two routes feed
// the widgets: Refresh rereads all values at each show and on profile or avatar events, while the
// handlers added in OnKernelLoaded push single values as the service reports them. Editing goes
// through a second popup, whose callbacks hand the new name and avatar to the service.
void DependencyPopupProfile::Register() {
  BasePopupDependency::Register();
  engine::Ref<DependencyPopupProfile> self(this);
  // The subscription is handed to the view's disposer, and events of other kinds are filtered out
  // before they reach Refresh.
  Disposer().Add(SubjectController::CustomUpdatedEvent()
                     .AsObservable()
                     .Where([](const CustomUpdateEvent& event) {
                       return event == CustomUpdateEvent::PlayerProfile || event == CustomUpdateEvent::Avatar;
                     })
                     .Subscribe([self](const CustomUpdateEvent&) {
                       if (self) self->Refresh();
                     }));
  for (const engine::Ref<engine::ui::Button>& button : btnEdit) {
    if (!button) continue;
    button->onClick().AddListener([self] {
      if (self) self->OnClickEdit();
    });
  }
}

void DependencyPopupProfile::OnKernelLoaded() {
  BasePopupDependency::OnKernelLoaded();
  PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  if (!profile) return;
  if (playerName) playerName->SetText(profile->GetPlayerDisplayName());
  engine::Ref<DependencyPopupProfile> self(this);
  // From here on each handler writes one widget and passes over a widget that is not set.
  profile->onAvatarChanged += [self](int avatar) {
    if (self && self->avatarBinding) self->avatarBinding->OnChanged(avatar);
  };
  profile->onBestScoreChanged += [self](int score) {
    if (self && self->bestScore) self->bestScore->OnChanged(score);
  };
  profile->onRankChanged += [self](int value) {
    if (self && self->rank) self->rank->OnChanged(value);
  };
  profile->onNameChanged += [self](std::string name) {
    if (self && self->playerName) self->playerName->SetText(std::move(name));
  };
}

void DependencyPopupProfile::OnShow() {
  Refresh();
  PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  if (!profile) return;
  // Refresh has already shown the rank known so far; the callback reads Rank again when the load
  // reports back. Both references are checked then, as the popup or the service may be gone by
  // that time.
  profile->LoadGlobalBestScore(
      [self = engine::Ref<DependencyPopupProfile>(this), service = engine::Ref<PlayFabManager2>(profile)] {
        if (self && service && self->rank) self->rank->OnChanged(service->Rank);
      });
}

void DependencyPopupProfile::Refresh() {
  const PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  if (profile) {
    if (avatarBinding) avatarBinding->OnChanged(profile->AvatarInGame);
    if (rank) rank->OnChanged(profile->Rank);
    // The value passed is Logged itself, so these toggles receive true while the player is logged
    // in.
    TovanExtensions::OnChanged(onNotLogin, profile->Logged);
    // When the player is not logged in or the name is empty, the label keeps the text it has.
    if (const std::string name = profile->GetPlayerDisplayName(); profile->Logged && !name.empty() && playerName)
      playerName->SetText(name);
  }
  // The best score comes from the player record, so it is shown even when no profile service is
  // found.
  if (bestScore) bestScore->OnChanged(PlayerData().bestScore.Value());
}

void DependencyPopupProfile::OnClickEdit() {
  ShortHand::PlaySound(soundClick);
  tovan::ScreenRoot* root = ScreenRoot();
  // A missing root or popup manager gives null here, and the check below then ends the click with
  // nothing but its sound.
  PopupUpdateProfile* edit = root && root->popupManager ? root->popupManager->Resolve<PopupUpdateProfile>() : nullptr;
  PlayFabManager2* profile = Kernel::ResolveDirty<PlayFabManager2>();
  if (!edit || !profile) return;
  engine::Ref<DependencyPopupProfile> self(this);
  engine::Ref<PlayFabManager2> service(profile);
  // The edit popup starts from the name as the label shows it, not from the service, and from the
  // service's avatar.
  edit->ShowPopup(
      playerName ? playerName->text() : std::string(), profile->AvatarInGame,
      [service](std::string name) {
        // The new name goes only to the service; the label is not touched here and changes through
        // onNameChanged or Refresh.
        if (service) service->UpdateDisplayName(name);
      },
      [self, service](int avatar) {
        // The avatar is shown at once, before the service is checked, so the popup reflects the
        // choice even if the service is gone.
        if (self && self->avatarBinding) self->avatarBinding->OnChanged(avatar);
        if (!service) return;
        service->UpdateAvatarIndex(avatar);
        // Saving comes after the update, so the new index has been handed over by then.
        service->SaveLocal();
      });
}

}  // namespace tovan
