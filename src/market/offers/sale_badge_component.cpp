/*
 * Shows a badge with the offers' remaining time, fades it in and out, and opens the store on a
 * click. SetEnable keeps the owner's wish and calls Show or Hide. Show joins the provider's timer
 * signals, and Hide leaves them before it fades; its last step is SwitchOff, which also serves as
 * the immediate reset.
 */
#include "market/offers/sale_badge_component.h"

#include "core/dialogs/i_dialog_factory.h"
#include "core/market/i_offer_provider.h"
#include "core/market/store_dialogs.h"
#include "engine/canvas/canvas_group.h"
#include "ui/text/countdown_text.h"

namespace qv::market {

namespace {
constexpr float kFadeTime = 0.25f;
constexpr float kShowDelay = 0.3f;
constexpr float kWobbleAngle = 10;
constexpr float kWobbleTime = 2;
constexpr int kWobbleShake = 2;
constexpr float kWobblePause = 30;
}  // namespace

void SaleBadgeComponent::AddListeners() {
    badgeBtn->ClickAction.Add(this, &SaleBadgeComponent::OpenStore);
    _marketManager->OnPurchaseSuccess.Add(this, &SaleBadgeComponent::OnPurchaseSuccess);
    _marketManager->OfferProvider()->OnOfferStarted.Add(this, &SaleBadgeComponent::OnOfferStarted);

    // The counter's owner asks for the badge before it shows the counter.
    if (_isEnable) Show();
}

void SaleBadgeComponent::RemoveListeners() {
    badgeBtn->ClickAction.RemoveAll(this);
    // Done before the manager is checked, so that the badge is reset even without one.
    SwitchOff();
    if (!_marketManager) return;
    _marketManager->OnPurchaseSuccess.RemoveAll(this);
    _marketManager->OfferProvider()->OnOfferStarted.RemoveAll(this);
    StopFollowingTimer();
}

void SaleBadgeComponent::SetEnable(bool isEnable) {
    // Kept because Show does nothing while the component is inactive; AddListeners reads the wish
    // again.
    _isEnable = isEnable;
    isEnable ? Show() : Hide();
}

void SaleBadgeComponent::Show() {
    // A fully shown badge stops here, so the timer signals are not joined twice. One that is
    // fading out may come back, as Hide has already left them.
    if (!IsActiveAndEnabled() || (IsShown() && !_isFadingOut)) return;
    IOfferProvider& provider = *_marketManager->OfferProvider();
    if (!provider.HaveActiveOffers()) return;

    SwitchOff();
    container->SetActive(true);
    ShowCountdown(*timerTf, provider.TimeLeft());
    provider.OnTic.Add(this, [this](TimeSpan timeLeft) { ShowCountdown(*timerTf, timeLeft); });
    provider.OnFinished.Add(this, &SaleBadgeComponent::Hide);
    // The badge takes clicks only when the fade is over, 0.3 + 0.25 = 0.55 seconds after the call.
    _showHideAnim = tween::Fade(*canvasGroup, 1, kFadeTime).SetDelay(kShowDelay).OnComplete([this] {
        canvasGroup->SetBlocksRaycasts(true);
    });
    Wobble(kShowDelay);
}

void SaleBadgeComponent::Hide() {
    // IsShown is tested first, so a hidden badge is not marked as fading. A second call during the
    // fade leaves the running one alone.
    if (!IsShown() || std::exchange(_isFadingOut, true)) return;
    canvasGroup->SetBlocksRaycasts(false);
    StopFollowingTimer();
    _showHideAnim.Kill();
    _showHideAnim = tween::Fade(*canvasGroup, 0, kFadeTime).OnComplete([this] { SwitchOff(); });
}

void SaleBadgeComponent::SwitchOff() {
    _showHideAnim.Kill();
    _badgeAnim.Kill();
    _isFadingOut = false;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    badgeTr->SetRotation(0);
    container->SetActive(false);
}

void SaleBadgeComponent::StopFollowingTimer() {
    _marketManager->OfferProvider()->OnTic.RemoveAll(this);
    _marketManager->OfferProvider()->OnFinished.RemoveAll(this);
}

void SaleBadgeComponent::Wobble(float delay) {
    // Each swing starts the next one, after a pause of 30 seconds, until SwitchOff kills the
    // tween.
    _badgeAnim = tween::PunchRotation(*badgeTr, kWobbleAngle, kWobbleTime, kWobbleShake, 1)
                     .SetEase(Ease::InOutBounce)
                     .SetDelay(delay)
                     .OnComplete([this] { Wobble(kWobblePause); });
}

void SaleBadgeComponent::OpenStore() {
    if (auto* store = _dialogFactory->GetDialog<IMagicStoreDialog>()) store->Show();
}

void SaleBadgeComponent::OnOfferStarted() {
    _marketManager->OfferProvider()->OnOfferStarted.RemoveAll(this);
    if (_isEnable) Show();
}

void SaleBadgeComponent::OnPurchaseSuccess(const MarketItem& item) {
    if (item.HasFlag(ProductFlag::Pack) && !_marketManager->OfferProvider()->HaveActiveOffers()) Hide();
}

}  // namespace qv::market
