/*
 * Runs the chain of limited offers for one player. Each finished level and each purchase of an
 * active offer leads to CheckSmartOffersConditions, which resumes the countdown, waits out a
 * cooldown or schedules the next pack. A scheduled pack becomes active when its command runs, and
 * its dialog's closing lets the commands go on. The saved data is the state that all of this
 * shares, so changes to it are followed by a save. Init has to come before InitSmartOffers,
 * because the offers are read through the market manager.
 */
#include "market/offers/offer_provider_component.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/dialogs/i_dialog_factory.h"
#include "core/events/i_event_dispatcher.h"
#include "core/events/level_events.h"
#include "core/game_data/i_game_data.h"
#include "core/market/i_market_manager.h"
#include "core/market/offer_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/player/i_player_data_controller.h"
#include "core/time/actual_timer_component.h"
#include "core/time/time_util.h"
#include "core/util/math_util.h"

namespace qv::market {

namespace {

const SmartOffer& Settings() {
    return Config<SmartOfferSettingsConfig>().Settings();
}

DateTime LocalTimeOf(std::int64_t date) {
    return TimeUtil::ToLocalTime(TimeUtil::ToDateTimeUtc(date));
}

IDialog* DialogOf(IDialogFactory& factory, const OfferPack& pack) {
    // The first product stands for the whole pack, so the list must not be empty. The Starter
    // begins with small_pack and takes the default.
    switch (pack.products.front()) {
        case ProductId::light_pack:
            return factory.GetDialog<ILightPackOfferDialog>();
        case ProductId::large_pack:
            return factory.GetDialog<ILargePackOfferDialog>();
        case ProductId::huge_pack:
            return factory.GetDialog<IHugePackOfferDialog>();
        case ProductId::mega_pack:
            return factory.GetDialog<IMegaPackOfferDialog>();
        case ProductId::ultimate_pack:
            return factory.GetDialog<IUltimatePackOfferDialog>();
        default:
            return factory.GetDialog<IStarterPackOfferDialog>();
    }
}

void ShowDialog(IDialog* dialog, Action onClosed) {
    // With no dialog to close, the callback is run here, or whatever waits for it would wait for
    // good.
    if (!dialog) return Call(onClosed);
    dialog->OnHideComplete.Add(std::move(onClosed));
    dialog->Show();
}

}  // namespace

OfferProviderComponent& BuildOfferProvider(Node& node) {
    auto& provider = node.Add<OfferProviderComponent>();
    // The timer sits on the same node, and must be set before the listeners are added.
    provider.timerBehaviour = &node.Add<ActualTimerComponent>();
    return provider;
}

void OfferProviderComponent::Init(IMarketManager& marketManager) {
    _marketManager = &marketManager;
    marketManager.OnPurchaseSuccess.Add(this, &OfferProviderComponent::OnPurchaseSuccess);
}

void OfferProviderComponent::InitSmartOffers() {
    _eventDispatcher->AddListener(events::kGameLevelFinishBegin, this,
                                  &OfferProviderComponent::CheckSmartOffersConditions);
    // Checks once without waiting for a level to end, so that an offer saved in an earlier session
    // goes on counting down.
    CheckSmartOffersConditions();
}

// --- The countdown

void OfferProviderComponent::AddListeners() {
    // The provider repeats the timer's signals as its own, so the dialogs need not know the timer.
    timerBehaviour->OnStart.Add(this, [this] { OnStart.Invoke(); });
    timerBehaviour->OnTic.Add(this, [this](TimeSpan timeLeft) { OnTic.Invoke(timeLeft); });
    timerBehaviour->OnFinished.Add(this, &OfferProviderComponent::OnTimerFinished);
}

void OfferProviderComponent::RemoveListeners() {
    timerBehaviour->OnStart.RemoveAll(this);
    timerBehaviour->OnTic.RemoveAll(this);
    timerBehaviour->OnFinished.RemoveAll(this);
}

void OfferProviderComponent::OnTimerFinished() {
    // Listeners are told first, while the scenario is not yet marked as finished. The next pack is
    // not chosen here but at a later check.
    OnFinished.Invoke();
    _data->FinishScenarioOffers();
    _data.Save();
}

TimeSpan OfferProviderComponent::TimeLeft() const {
    return timerBehaviour->TimeLeft();
}

void OfferProviderComponent::TryStartTimer() {
    const auto& scenario = _data->activeScenario;
    // Can be called at any time: a running countdown is left alone, and a scenario that is not
    // started has no end to count to.
    if (timerBehaviour->IsRunning() || !scenario || !scenario->IsValid() || !scenario->isStarted) return;
    // The end is stored as a UTC date, and the timer is given local time.
    timerBehaviour->Run(LocalTimeOf(scenario->utcEndDate));
}

// --- What is on offer

std::int64_t OfferProviderComponent::Now() const {
    return TimeUtil::ToSecondsUts(_timeController->ActualTime());
}

bool OfferProviderComponent::HaveActiveScenario() const {
    const auto& scenario = _data->activeScenario;
    // Having started is not enough: the scenario also counts as inactive once it is completed as
    // of now, even if it has not been marked as finished.
    return scenario && scenario->IsValid() && scenario->isStarted && !scenario->IsCompleted(Now());
}

std::vector<ActiveOfferItem> OfferProviderComponent::ActiveOffers() const {
    std::vector<ActiveOfferItem> items;
    if (!HaveActiveOffers()) return items;
    // The catalogue is the outer loop, so the result has its order, whatever the order in the
    // scenario. An offer that the catalogue lacks is left out.
    for (const MarketItem& item : _marketManager->GetCatalog(false)) {
        for (const ActiveOfferData& offer : _data->activeScenario->offers) {
            if (offer.product.productId == item.productId) items.push_back({item, offer.isPurchased});
        }
    }
    return items;
}

std::optional<ActiveOfferItem> OfferProviderComponent::GetWelcomeOffer() const {
    for (const MarketItem& item : _marketManager->GetCatalog(false)) {
        if (item.productId == ProductId::welcome_pack) return ActiveOfferItem{item};
    }
    return std::nullopt;
}

void OfferProviderComponent::OnPurchaseSuccess(const MarketItem& item) {
    // Purchases of ordinary goods, or after the offer has ended, do not touch the chain.
    if (!HaveActiveScenario() || !item.HasFlag(ProductFlag::SmartOffer)) return;
    for (ActiveOfferData& offer : _data->activeScenario->offers) {
        if (offer.product.productId != item.productId) continue;
        offer.isPurchased = true;
        offer.utcPurchaseDate = Now();
        // Saved before the check below, which may already move on to the next pack.
        _data.Save();
        break;
    }
    CheckSmartOffersConditions();
}

// --- What comes next

void OfferProviderComponent::CheckSmartOffersConditions() {
    // An exception on the way, such as NextPack raises for an unknown scenario, starts the chain
    // over instead of reaching the caller.
    try {
        const std::optional<int> level = OfferLevel();
        if (!level) return;
        // The level has to match exactly: a check made at a higher one does not bring the offer
        // back. It is queued ahead of a pack from the same check.
        if (!_data->isWelcomeOfferShown && *level == Settings().welcomeOfferLevel) ScheduleWelcomeOffer();
        // A chain that has begun goes on even if the level is below the required one.
        if (*level >= Settings().levelRequired || _data->activeScenario) AdvanceChain();
    } catch (const std::exception& error) {
        StartOver(error);
    }
}

// The level before which a queued offer will be shown; nothing on the very first one and after the last.
std::optional<int> OfferProviderComponent::OfferLevel() const {
    const auto task = _playerDataController->GetCurrentTask();
    if (!task || (task->progress->level == 1 && task->progress->taskProgress.level == 1)) return std::nullopt;
    const ScreenTriggerType screen = _gameData->SharedData().ScreenTrigger();
    // On the home screen, or with no screen set, no level counts as being played.
    const bool isPlaying = screen != ScreenTriggerType::None && screen != ScreenTriggerType::Home;
    // At level 7 this gives 7 from the home screen and 8 during play, when the offer will come up
    // before the next level. The addition stops at the largest int instead of wrapping.
    return MathUtil::SaturatingAdd(_playerDataController->LocalizedLevel(), isPlaying ? 1 : 0);
}

void OfferProviderComponent::AdvanceChain() {
    Data& data = _data.Data();
    // No chain yet, or a record that cannot be used: any old countdown is dropped, and
    // StarterScenario picks the pack.
    if (!data.activeScenario || !data.activeScenario->IsValid()) {
        timerBehaviour->Drop();
        return SchedulePack(StarterScenario(data));
    }
    // The offer is still on, so at most its countdown has to be resumed, as after a new start of
    // the game.
    if (HaveActiveScenario()) return TryStartTimer();

    // Catches an offer that ended without the timer's signal, for example while the game was
    // closed. NextPack reads the completed scenario, so this has to be recorded first.
    if (data.activeScenario->IsCompleted(Now()) && !data.activeScenario->isFinished) {
        data.FinishScenarioOffers();
        _data.Save();
    }
    // Nothing is scheduled during the pause; a later check comes past here again.
    if (IsCooldown()) return;
    if (const std::optional<OfferPack> pack = NextPack(data)) return SchedulePack(*pack);
    // The flow has run out. The restart is set up with its delay, and no pack is scheduled in this
    // pass.
    data.InitRestartCompletedFlow(Settings().restartDelay);
    _data.Save();
}

void OfferProviderComponent::StartOver(const std::exception& error) {
    if (_analyticsManager) {
        // The date is read for the report before Reset discards the scenario.
        const auto& scenario = _data->activeScenario;
        const std::string delayDate = scenario ? LocalTimeOf(scenario->GetDelayDate()).ToString() : "";
        _analyticsManager->Debug(
            "OfferProviderComponent.CheckSmartOffersConditions",
            fmt::format("activeScenario.GetDelayDate : {} | error : {} ", delayDate, error.what()));
    }
    _data->Reset();
    // StarterPack is used directly, without consulting the record that has just failed.
    SchedulePack(StarterPack());
}

void OfferProviderComponent::SchedulePack(const OfferPack& pack) {
    // The pack is captured by value because the command can run long after this call. Activating
    // it inside the command starts the countdown when the dialog is due, not while it is still
    // queued.
    const auto show = [this, pack](Action onNext) {
        ActivatePack(pack);
        ShowDialog(DialogOf(*_dialogFactory, pack), std::move(onNext));
    };
    _eventDispatcher->ScheduleEventCommand(events::kServicesMarketOffers, Command::Make(this, show));
}

void OfferProviderComponent::ActivatePack(const OfferPack& pack) {
    std::vector<ActiveOfferData> offers;
    std::vector<ProductId> ids;
    // Follows the settings, so the offers get their order and data from there; a product that the
    // settings lack is left out.
    for (const SmartOfferProduct& product : Settings().products) {
        if (std::ranges::count(pack.products, product.productId) == 0) continue;
        offers.push_back({product});
        ids.push_back(product.productId);
    }

    // The countdown of an offer that was bought is still running, and would end this one early.
    timerBehaviour->Drop();
    // Must precede TryStartTimer, which reads the end date from the scenario stored here.
    _data->StartScenarioWithOffers(pack.type, std::move(offers), Now());
    _data.Save();
    TryStartTimer();
    // Raised after the save and the timer's start, so listeners find the new offer in place.
    OnOfferStarted.Invoke();
    if (_analyticsManager) _analyticsManager->ShowSmartOfferDialog(ids);
}

void OfferProviderComponent::ScheduleWelcomeOffer() {
    const auto show = [this](Action onNext) {
        if (_analyticsManager) _analyticsManager->ShowSmartOfferDialog({ProductId::welcome_pack});
        // Recorded before the dialog is asked for, so the offer counts as shown even if there is
        // no dialog or the game is closed while it is up.
        _data->isWelcomeOfferShown = true;
        _data.Save();
        ShowDialog(_dialogFactory->GetDialog<IWelcomePackOfferDialog>(), std::move(onNext));
    };
    _eventDispatcher->ScheduleEventCommand(events::kServicesMarketOffers, Command::Make(this, show));
}

}  // namespace qv::market
