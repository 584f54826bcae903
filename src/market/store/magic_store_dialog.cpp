/*
 * Runs the store window from opening to closing. Show starts Open, which places the shortfall
 * message and the sorted rows while the window is still transparent, then fades it in. A row's buy
 * signal leads to BuyItem, which hands over to the purchasing dialog and takes its answers. Hide
 * first tries to offer a video and otherwise fades the window out; both ways end in FinishHide.
 * isShowHideRunning keeps openings and closings from overlapping, and rows are built once and
 * reused.
 */
#include "market/store/magic_store_dialog.h"

#include <algorithm>

#include "core/ads/ads_dialogs.h"
#include "core/events/app_events.h"
#include "core/market/i_market_manager.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/util/math_util.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/scroll_view.h"

namespace qv::market {

namespace {

constexpr double kAnnouncePause = 0.1;
constexpr float kFadeTime = 0.25f;
constexpr float kMessageHeight = 80;
constexpr double kMessageLinger = 0.5;
constexpr int kPurchaseSound = 2;

// Offers first, then packs, no-ads and single goods; the cheaper first within each.
auto PlaceInList(const MarketItem& item) {
    using enum ProductFlag;
    // False sorts before true, hence the negations. A smart offer priced 9 starts with false and
    // comes before a pack priced 1, which starts with true; price decides only when all four flags
    // agree.
    return std::tuple(!item.HasFlag(SmartOffer), !item.HasFlag(Pack), !item.HasFlag(Ads),
                      !item.HasFlag(Single), item.defaultPrice);
}

// Moves the upper edge alone; the lower corner and the right edge keep their offsets.
void SetTopEdge(Node& node, float top) {
    node.SetOffsets(node.OffsetMin(), {node.OffsetMax().x, top});
}

}  // namespace

void MagicStoreDialog::OnCreate() {
    DialogComponent::OnCreate();
    // Read once, before PlaceMessage can move the list, so every later shift is measured from the
    // designed edge and shifts do not add up.
    _listTop = scrollRect->GetNode().OffsetMax().y;
}

// --- The coins counter

void MagicStoreDialog::ConfigureCoinsUi() {
    CoinsUiSynchState();
    _coinsUi->SetClick(Guard([this] { Hide(); })).SetBadgeEnable(false).SetUpdateOnEnable(true).Show();
}

void MagicStoreDialog::CoinsUiSynchState() {
    // One step above the dialog, so the counter, whose click closes the store, is not covered by
    // it.
    _coinsUi->SetInteractive(canvasGroup->BlocksRaycasts()).SetSortingOrder(SortingOrder() + 1);
}

void MagicStoreDialog::SetInputEnable(bool value) {
    canvasGroup->SetBlocksRaycasts(value);
    // When another dialog holds the counter, its state is left alone.
    if (_coinsUi && _coinsUi->IsCurrentMaster(this)) _coinsUi->SetInteractive(value);
}

// --- Opening

void MagicStoreDialog::Show() {
    if (isShowHideRunning || IsOpened()) return;
    StartRoutine(Open(), [this](const std::exception& error) {
        log::Error("MagicStoreDialog | {}", error.what());
        OnErrorOccurred();
    });
}

void MagicStoreDialog::ShowOnNotEnoughMoney(int coins) {
    // Show makes the same test, but a refused call must not get as far as setting the message, or
    // the next plain opening would show it.
    if (isShowHideRunning || IsOpened()) return;
    _showMessage = true;
    // The argument is the shortfall, so the price is that plus the balance: 30 short with 70 in
    // hand means a price of 100. A sum too large for an int stops at the limit.
    _originItemCost = MathUtil::SaturatingAdd(coins, _playerDataController->PlayerData().coins);
    messageTf->Apply(ValueParam(coins));
    Show();
}

Routine MagicStoreDialog::Open() {
    isShowHideRunning = true;
    canvasGroup->SetAlpha(0);
    canvasGroup->SetBlocksRaycasts(false);
    container->SetActive(true);
    titleObj->SetActive(true);
    window->ShowImmediately();
    windowCanvasGroup->SetAlpha(0);
    okBtn->ShowImmediately();
    backgroundComponent->ShowImmediately();

    if (_coinsUi) _coinsUi->Register(this);
    if (_analyticsManager) _analyticsManager->ShowMagicStore();
    PlaceMessage();
    FillList();
    _eventDispatcher->TriggerEvent(events::kUiDialogShow, {{this}, this});
    co_await WaitSeconds(kAnnouncePause);

    PlayShowSound();
    // Neither fade is awaited, so the store takes input and reports itself shown while it is still
    // fading in.
    tween::Fade(*canvasGroup, 1, kFadeTime);
    tween::Fade(*windowCanvasGroup, 1, kFadeTime);
    SetInputEnable(true);
    isShowHideRunning = false;
    OnShowComplete.InvokeOnce();
}

void MagicStoreDialog::PlaceMessage() {
    // Reading the request also clears it, so the message belongs to this one opening.
    const bool hasMessage = std::exchange(_showMessage, false);
    // A hide or a slide left over from the last visit would otherwise take away the new message or
    // move the list under it.
    _messageHiding.Stop();
    tween::KillAll(scrollRect->GetNode());
    hasMessage ? messageTf->ShowImmediately() : messageTf->HideImmediately();
    SetTopEdge(scrollRect->GetNode(), _listTop - (hasMessage ? kMessageHeight : 0));
}

void MagicStoreDialog::FillList() {
    // Puts away the rows from the last visit and clears their buy handlers. Products that have
    // left the catalogue stay hidden, and an active row in the loop below means one already placed
    // this time.
    for (StoreItemComponent* view : _commonItems) view->ToDefault();
    std::vector<MarketItem> items = _marketManager->GetCatalog(true);
    // Stable, so items that compare equal keep the catalogue's order.
    std::ranges::stable_sort(items, {}, PlaceInList);

    int sortOrder = 0;
    for (const MarketItem& item : items) {
        StoreItemComponent* view = ViewFor(item);

        // Remote settings can name a pack twice; it still has one row.
        if (!view || view->IsObjectActive()) continue;
        view->OnBuy.Add(this, &MagicStoreDialog::BuyItem);
        // The provider has to be there before the item is set, because the row's Set reads the
        // time left from it.
        if (auto* offer = dynamic_cast<LimitedOfferItemComponent*>(view))
            offer->Set(_marketManager->OfferProvider());
        view->Set(item, sortOrder++);
        view->Sort();
        view->JustShow();
    }
    scrollRect->SetOffset(0);
}

StoreItemComponent* MagicStoreDialog::FindView(ProductId id) const {
    const auto found = std::ranges::find(_commonItems, id, &StoreItemComponent::type);
    return found == _commonItems.end() ? nullptr : *found;
}

StoreItemComponent* MagicStoreDialog::ViewFor(const MarketItem& item) {
    if (StoreItemComponent* known = FindView(item.productId)) return known;
    // Null when no template matches the item's prefab; FillList then skips the item.
    StoreItemComponent* view = AddStoreItem(scrollRect->Content(), item);
    if (!view) return nullptr;
    // A new row must start hidden, or FillList would take it for one already placed and skip it.
    view->ToDefault();
    return _commonItems.emplace_back(view);
}

// --- Buying

void MagicStoreDialog::BuyItem(const std::string& productId) {
    auto* purchasing = _dialogFactory->GetDialog<IPurchasingDialog>();
    if (!purchasing) return;
    SetInputEnable(false);
    // Both handlers are added before Show, which can refuse at once and run the hide handlers
    // within the call. Added later, they would miss that and leave the input off.
    purchasing->OnPurchaseSuccess.Add(this, &MagicStoreDialog::OnPurchaseSuccess);
    purchasing->OnHideComplete.Add(this, [this] { SetInputEnable(true); });
    purchasing->Set(productId, PurchasePlacement::Store)->Show();
}

void MagicStoreDialog::OnPurchaseSuccess(const MarketItem& item) {
    StoreItemComponent* view = FindView(item.productId);
    // ToDefault clears the buy handlers too, so a row put away here cannot start a purchase until
    // the next FillList.
    if (view && item.HasFlag(ProductFlag::NonConsumable | ProductFlag::SmartOffer)) view->ToDefault();
    soundComponent->Play(kPurchaseSound);
    if (!messageTf->IsObjectActive()) return;

    // With a price of 100 and a balance grown from 70 to 90, 10 are still missing and the message
    // is updated; at 120 the result is -20 and the message goes.
    const int missing =
        MathUtil::SaturatingSubtract(_originItemCost, _playerDataController->PlayerData().coins);
    if (missing > 0) {
        messageTf->Apply(ValueParam(missing));
    } else {
        // The handle is kept so that PlaceMessage can cancel the hiding if the store is opened
        // again first.
        _messageHiding = CallAfter(*this, kMessageLinger, [this] { HideMessageAnim(); });
    }
}

void MagicStoreDialog::HideMessageAnim() {
    messageTf->Hide();
    Node& list = scrollRect->GetNode();
    tween::Number(list, list.OffsetMax().y, _listTop, kFadeTime, [&list](float top) {
        SetTopEdge(list, top);
    }).SetDelay(0.1f);
}

// --- Closing

void MagicStoreDialog::Hide() {
    if (isShowHideRunning || !IsOpened()) return;
    isShowHideRunning = true;
    SetInputEnable(false);
    if (!TryOfferVideo()) StartRoutine(FadeOut());
}

bool MagicStoreDialog::TryOfferVideo() {
    auto* video = _dialogFactory->GetDialog<IRewardedVideoDialog>();
    if (!video || video->IsOpened()) return false;
    video->Set(_marketManager->Settings().goldForRewardedVideo, AdsPlacementType::RVOnMarket)->Show();
    // Show may decline, so the dialog's state is checked afterwards; false sends Hide on to
    // FadeOut.
    if (!video->IsOpened()) return false;
    // Added only once the video dialog is up, so a declined offer leaves no handler behind that
    // would close the store on some later visit.
    video->OnShowComplete.Add(this, [this] {
        if (_coinsUi) _coinsUi->Unregister(this);
        FinishHide();
    });
    return true;
}

Routine MagicStoreDialog::FadeOut() {
    titleObj->SetActive(false);
    okBtn->HideImmediately();
    backgroundComponent->Hide();
    PlayHideSound();
    co_await tween::Fade(*windowCanvasGroup, 0, kFadeTime);
    if (_coinsUi) _coinsUi->Unregister(this);
    co_await NextFrame();
    FinishHide();
}

void MagicStoreDialog::FinishHide() {
    // Cleared before the handlers run, so that one of them may open the store again.
    isShowHideRunning = false;
    container->SetActive(false);
    OnHideComplete.InvokeOnce();
}

}  // namespace qv::market
