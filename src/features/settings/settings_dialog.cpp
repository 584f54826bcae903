/*
 * Runs the settings dialog: switches write straight to the global settings, links open addresses
 * from the config, and the other buttons lead to another dialog or to the store. A restore passes
 * from OnRestoreButton through the await overlay to RestorePurchases, and its answer comes back in
 * OnRestoreResult. Whatever dialog comes next is shown only once this one has hidden.
 */
#include "features/settings/settings_dialog.h"

#include "core/bootstrap/global.h"
#include "core/features/feedback/feedback_dialogs.h"
#include "core/features/notices/i_message_dialog.h"
#include "core/features/notices/notice_dialogs.h"
#include "core/market/i_market_manager.h"
#include "core/online/i_net_manager.h"
#include "core/online/links_config.h"
#include "core/settings/i_global_settings.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/url_opener.h"

namespace qv::settings {

namespace {

constexpr float kRestoreTimeout = 30;
constexpr float kNoStoreTimeout = 2;

void OpenLink(std::string_view key) {
    // A key without an address in the config opens nothing.
    const std::string address = Config<LinksConfig>().Settings().Find(key);
    if (!address.empty()) Platform::Current().GetUrlOpener().Open(address);
}

}  // namespace

void SettingsDialog::AddListeners() {
    DialogComponent::AddListeners();
    musicTgl->SwitchAction.Add(this, [this](bool isOn) { _globalSettings->SetMusicOn(isOn); });
    soundTgl->SwitchAction.Add(this, [this](bool isOn) { _globalSettings->SetSoundsOn(isOn); });
    vibrationTgl->SwitchAction.Add(this, [this](bool isOn) { _globalSettings->SetVibrationOn(isOn); });
    feedbackBtn->ClickAction.Add(this, &SettingsDialog::OnFeedbackButton);
    restoreBtn->ClickAction.Add(this, &SettingsDialog::OnRestoreButton);
    privacyBtn->ClickAction.Add(this, [] { OpenLink("terms_pp"); });
    serviceBtn->ClickAction.Add(this, [] { OpenLink("terms_tos"); });
    purchaseBtn->ClickAction.Add(this, [] { OpenLink("terms_purchases"); });
}

void SettingsDialog::RemoveListeners() {
    DialogComponent::RemoveListeners();
    // The lambdas were added under this as their owner, so RemoveAll finds them as well as the
    // member functions.
    for (auto* toggle : {musicTgl, soundTgl, vibrationTgl}) toggle->SwitchAction.RemoveAll(this);
    for (auto* button : {feedbackBtn, restoreBtn, privacyBtn, serviceBtn, purchaseBtn}) {
        button->ClickAction.RemoveAll(this);
    }
}

void SettingsDialog::OnWillShow() {
    // The switches are set from the stored settings at each showing, so they also follow a change
    // made elsewhere in the meantime.
    musicTgl->SetState(_globalSettings->SoundSettings().isMusicOn);
    soundTgl->SetState(_globalSettings->SoundSettings().isSoundsOn);
    vibrationTgl->SetState(_globalSettings->GameSettings().isVibrationEnable);
    versionTf->Apply(ValueParam(Platform::Current().GetDevice().AppVersion()));
}

template <class Next>
void SettingsDialog::GiveWayTo() {
    // Added before Hide is called, so that the end of hiding cannot be missed. If the factory has
    // no such dialog, this one just closes.
    OnHideComplete.Add(this, [this] {
        if (Next* next = _dialogFactory->GetDialog<Next>()) next->Show();
    });
    Hide();
}

void SettingsDialog::OnFeedbackButton() {
    GiveWayTo<IFeedbackDialog>();
}

void SettingsDialog::OnRestoreButton() {
    if (!Global::IsMobilePlatform()) return;
    if (!_netManager->IsNetworkEnable()) return GiveWayTo<INoInternetDialog>();
    // Both are tested here because RestorePurchases uses the market manager without a check.
    if (_marketManager && _marketManager->IsStoreInitialized()) {
        return awaitComponent->ShowAndRunTimer(
            kRestoreTimeout, [this] { RestorePurchases(); }, nullptr);
    }
    // With no store ready there is nothing to start, so the overlay only runs out its short time
    // and the message comes at the end.
    awaitComponent->ShowAndRunTimer(kNoStoreTimeout, nullptr, [this] {
        if (_marketManager) _marketManager->StoreUnavailableMessage();
    });
}

void SettingsDialog::RestorePurchases() {
    // A restore that timed out is still being listened for.
    _marketManager->OnRestoreResult.RemoveAll(this);
    _marketManager->OnRestoreResult.Add(this, &SettingsDialog::OnRestoreResult);
    _marketManager->RestorePurchases();
}

void SettingsDialog::OnRestoreResult(bool isSuccess) {
    // One result is taken for each request; the listener is added again by the next restore.
    _marketManager->OnRestoreResult.RemoveAll(this);
    // The overlay may have timed out before the answer came.
    if (awaitComponent->IsRunning()) awaitComponent->Stop();
    StartRoutine(ShowMessageDialog(isSuccess ? restoreSuccessMsg : restoreFailMsg));
}

// A late result may find this dialog open, closed or on its way between the two.
Routine SettingsDialog::ShowMessageDialog(std::string term) {
    // A running animation is waited out first, so that Hide starts from a settled state. The
    // second wait then keeps the message from appearing over a dialog that is still closing.
    co_await WaitWhile([this] { return isShowHideRunning; });
    Hide();
    co_await WaitWhile([this] { return IsOpened(); });
    if (auto* message = _dialogFactory->GetDialog<IMessageDialog>()) message->Set(term).Show();
}

}  // namespace qv::settings
