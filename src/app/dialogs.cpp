/*
 * Gathers the templates of the game's dialogs and hands them to the dialog factory. Each entry
 * joins the interface of a dialog to the function that builds it, and the functions come from the
 * features, the game, the market and the shared UI, so this is where those parts meet the factory.
 * Two lists are made, one for the game's own dialogs and one for native alerts, and
 * BuildDialogFactory passes both on in a single model. It runs as a start-up item, listed after
 * resources, texts and sound and before the features.
 */
#include "app/dialogs.h"

#include "features/butterfly/butterfly_collect_gift_dialog.h"
#include "features/daily_gift/daily_gift_dialog.h"
#include "features/dictionary/dictionary_dialog.h"
#include "features/dictionary/word_definition_dialog.h"
#include "features/explore/explore_dialog.h"
#include "features/leaderboard/leaderboard_layouts.h"
#include "features/minigames/dialogs/dialog_layouts.h"
#include "features/notices/notices.h"
#include "features/prize_wheel/wonder_wheel_layouts.h"
#include "features/prompts/feedback_dialog.h"
#include "features/prompts/rate_us_dialog.h"
#include "features/quests/view/quests_collect_reward_dialog.h"
#include "features/quests/view/quests_dialog.h"
#include "features/seasons/season_layouts.h"
#include "features/settings/cheats_dialog.h"
#include "features/settings/settings_dialog.h"
#include "features/welcome_gift/welcome_gift_dialog.h"
#include "game/hints/hint_layouts.h"
#include "game/vocabulary/vocabulary_layouts.h"
#include "market/ads/ads_unavailable_dialog.h"
#include "market/ads/claim_coins_dialog.h"
#include "market/ads/rewarded_video_dialog.h"
#include "market/ads/rewarded_video_viewer.h"
#include "market/offers/offer_dialogs.h"
#include "market/purchases/purchasing_dialog.h"
#include "market/store/magic_store_dialog.h"
#include "ui/native/ios_dialogs.h"
#include "ui/tooltips/tooltip_dialog_layouts.h"

namespace qv {

namespace {

// Each is `DialogTemplate::Of<ISettingsDialog>(BuildSettingsDialog)`.
std::vector<DialogTemplate> Dialogs() {
    // A new dialog needs its header above and one entry here. The build function is named and not
    // called, so making the list does not itself build a dialog. The two names of a pair need not
    // agree: IRewardedVideoView goes with BuildRewardedVideoViewer, and ISeasonInfoTooltipDialog
    // with BuildSeasonsInfoTooltip. Nor need their namespaces: IDailyGiftDialog is written without
    // one, while its builder is in daily_gift. No interface is listed twice; keep it so, to leave
    // one builder for each. The braces copy every entry into the vector, so DialogTemplate has to
    // stay copyable.
    return {
        // Tooltips
        DialogTemplate::Of<IGameShuffleTooltipDialog>(BuildShuffleTooltip),
        DialogTemplate::Of<IGameRandomLetterTooltipDialog>(BuildRandomLetterTooltip),
        DialogTemplate::Of<IGameMagnifierTooltipDialog>(BuildMagnifierTooltip),
        DialogTemplate::Of<IGameFlowerTooltipDialog>(BuildFlowerTooltip),
        DialogTemplate::Of<IVocabularyTooltipDialog>(BuildVocabularyTooltip),
        DialogTemplate::Of<IFeedbackTooltipDialog>(BuildFeedbackTooltip),
        DialogTemplate::Of<IRemoveAdsTooltipDialog>(BuildRemoveAdsTooltip),
        DialogTemplate::Of<IWonderWheelButtonTooltipDialog>(BuildWonderWheelButtonTooltip),
        DialogTemplate::Of<IWonderWheelInfoTooltipDialog>(BuildWonderWheelInfoTooltip),
        DialogTemplate::Of<ISeasonButtonTooltipDialog>(BuildSeasonButtonTooltip),
        DialogTemplate::Of<ISeasonInfoTooltipDialog>(BuildSeasonsInfoTooltip),
        DialogTemplate::Of<IQuestsIntroTooltipDialog>(BuildQuestsIntroTooltip),
        DialogTemplate::Of<ILeaderboardButtonTooltipDialog>(BuildLeaderboardButtonTooltip),

        // Level play and home
        DialogTemplate::Of<game::IOpenLetterDialog>(game::BuildOpenLetterDialog),
        DialogTemplate::Of<game::IVocabularyDialog>(game::BuildVocabularyDialog),

        // Store, offers and advertising
        DialogTemplate::Of<IRewardedVideoDialog>(market::BuildRewardedVideoDialog),
        DialogTemplate::Of<IRewardedVideoView>(market::BuildRewardedVideoViewer),
        DialogTemplate::Of<IClaimCoinsDialog>(market::BuildClaimCoinsDialog),
        DialogTemplate::Of<market::IAdsUnavailableDialog>(market::BuildAdsUnavailableDialog),
        DialogTemplate::Of<IMagicStoreDialog>(market::BuildMagicStoreDialog),
        DialogTemplate::Of<IPurchasingDialog>(market::BuildPurchasingDialog),
        DialogTemplate::Of<IPurchaseDeferredDialog>(market::BuildPurchaseDeferredDialog),
        DialogTemplate::Of<IStarterPackOfferDialog>(market::BuildStarterPackOfferDialog),
        DialogTemplate::Of<ILightPackOfferDialog>(market::BuildLightPackOfferDialog),
        DialogTemplate::Of<ILargePackOfferDialog>(market::BuildLargePackOfferDialog),
        DialogTemplate::Of<IHugePackOfferDialog>(market::BuildHugePackOfferDialog),
        DialogTemplate::Of<IMegaPackOfferDialog>(market::BuildMegaPackOfferDialog),
        DialogTemplate::Of<IUltimatePackOfferDialog>(market::BuildUltimatePackOfferDialog),
        DialogTemplate::Of<IWelcomePackOfferDialog>(market::BuildWelcomePackOfferDialog),

        // Quests and minigames
        DialogTemplate::Of<quests::IQuestsDialog>(quests::BuildQuestsDialog),
        DialogTemplate::Of<quests::IQuestsCollectRewardDialog>(quests::BuildQuestsCollectRewardDialog),
        DialogTemplate::Of<IMinigamesLauncherDialog>(minigames::BuildLauncherDialog),
        DialogTemplate::Of<minigames::IMinigamesResultDialog>(minigames::BuildResultDialog),

        // Seasons and leaderboards
        DialogTemplate::Of<seasons::ISeasonsDialog>(seasons::BuildSeasonsDialog),
        DialogTemplate::Of<seasons::ISeasonsInfoDialog>(seasons::BuildSeasonsInfoDialog),
        DialogTemplate::Of<seasons::ISeasonsRewardDialog>(seasons::BuildSeasonsRewardDialog),
        DialogTemplate::Of<seasons::IGoldenPassOfferDialog>(seasons::BuildGoldenPassOfferDialog),
        DialogTemplate::Of<ILeaderboardDialog>(leaderboard::BuildLeaderboardDialog),
        DialogTemplate::Of<ICreateProfileDialog>(leaderboard::BuildCreateProfileDialog),
        DialogTemplate::Of<leaderboard::ILeaderboardAchievementDialog>(
            leaderboard::BuildLeaderboardAchievementDialog),
        DialogTemplate::Of<leaderboard::ILeaderboardLevelRequiredDialog>(
            leaderboard::BuildLeaderboardLevelRequiredDialog),

        // Butterfly and dictionary
        DialogTemplate::Of<butterfly::IButterflyCollectGiftDialog>(
            butterfly::BuildButterflyCollectGiftDialog),
        DialogTemplate::Of<dictionary::IDictionaryDialog>(dictionary::BuildDictionaryDialog),
        DialogTemplate::Of<dictionary::IWordDefinitionDialog>(dictionary::BuildWordDefinitionDialog),

        // Gifts, prize wheel and explore
        DialogTemplate::Of<welcome_gift::IWelcomeGiftDialog>(welcome_gift::BuildWelcomeGiftDialog),
        DialogTemplate::Of<IDailyGiftDialog>(daily_gift::BuildDailyGiftDialog),
        DialogTemplate::Of<IWonderWheelDialog>(prize_wheel::BuildWonderWheelDialog),
        DialogTemplate::Of<IWonderWheelStatusDialog>(prize_wheel::BuildWonderWheelStatusDialog),
        DialogTemplate::Of<IExploreDialog>(explore::BuildExploreDialog),

        // Prompts, settings and notices
        DialogTemplate::Of<prompts::IRateUsDialog>(prompts::BuildRateUsDialog),
        DialogTemplate::Of<IFeedbackDialog>(prompts::BuildFeedbackDialog),
        DialogTemplate::Of<IWordsFeedbackDialog>(prompts::BuildWordsFeedbackDialog),
        DialogTemplate::Of<ISettingsDialog>(settings::BuildSettingsDialog),
        DialogTemplate::Of<ICheatsDialog>(settings::BuildCheatsDialog),
        DialogTemplate::Of<IMessageDialog>(notices::BuildMessageDialog),
        DialogTemplate::Of<INoInternetDialog>(notices::BuildNoInternetDialog),
        DialogTemplate::Of<IServerUnavailableDialog>(notices::BuildServerUnavailableDialog),
        DialogTemplate::Of<INoLevelsDialog>(notices::BuildNoLevelsDialog),
        DialogTemplate::Of<IFlowerUnavailableDialog>(notices::BuildFlowerUnavailableDialog),
        DialogTemplate::Of<IVersionUpdateDialog>(notices::BuildVersionUpdateDialog),
    };
}

// The iPhone's own alerts.
std::vector<DialogTemplate> NativeDialogs() {
    // INativeMessage is an interface apart from the IMessageDialog of the other list, so each has
    // a builder of its own and neither entry replaces the other. Nothing in the entry itself marks
    // it as native: it is made with the same DialogTemplate::Of, and only the list that it stands
    // in tells the factory. An alert added to Dialogs() by mistake would still compile.
    return {DialogTemplate::Of<INativeMessage>(BuildNativeMessage)};
}

}  // namespace

// Has the shape that StartUpItem takes for a build function: it receives a node, puts the
// component on it and returns a reference to that component. The reference is to the one on the
// node, not to a copy, so it is good only for as long as that component exists.
DialogFactory& BuildDialogFactory(Node& node) {
    // The order of the two lists matters. Both are a vector of DialogTemplate, so the compiler
    // would accept them swapped, and the native alert would then be taken for one of the game's
    // dialogs and the dialogs for native ones. Both vectors are made afresh at each call, and no
    // list is shared between calls.
    return node.Add<DialogFactory>(DialogsFactoryModel{Dialogs(), NativeDialogs()});
}

}  // namespace qv
