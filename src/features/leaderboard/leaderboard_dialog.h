/*
 * Declares a dialog that keeps its two boards side by side, each with its own entries and its own
 * fetching flag, so that the state of one request never stands in for the other's. A single flag,
 * true for monthly, picks the board throughout the private methods. The public pointers start as
 * null and own nothing: the layout builder fills them, and that has to happen before the dialog is
 * used.
 */
#pragma once

#include "core/features/leaderboard/i_leaderboard_controller.h"
#include "core/features/leaderboard/leaderboard_dialogs.h"
#include "core/online/i_analytics_manager.h"
#include "core/online/i_api_service.h"
#include "engine/canvas/scroll_view.h"
#include "features/leaderboard/leaderboard_item_component.h"
#include "ui/dialogs/dialog_component.h"
#include "ui/rewards/gift_info_component.h"
#include "ui/widgets/tab_button.h"
#include "ui/widgets/time_left_label.h"

namespace qv::leaderboard {

// The monthly and the all-time board, fetched afresh at each opening, with the player's row pinned below.
class LeaderboardDialog final : public DialogComponent, public ILeaderboardDialog {
public:
    ILeaderboardDialog& Inject(ILeaderboardController& controller) override;

    CanvasGroup* screenCanvasGroup = nullptr;
    ScrollView* scrollRect = nullptr;
    TabButton* monthlyBtn = nullptr;
    TabButton* allTimeBtn = nullptr;
    Node* monthlyObj = nullptr;  // holds `timeLeft`
    Node* allTimeObj = nullptr;
    TimeLeftLabel* timeLeft = nullptr;
    GiftInfoComponent* giftInfoComponent = nullptr;
    // Has the same type as the list's rows but sits outside the scroll view, so it stays put while
    // the list moves.
    LeaderboardItemComponent* playerScoreComponent = nullptr;
    std::vector<LeaderboardItemComponent*> leaderboardItemComponents;

private:
    struct Board {
        std::vector<LeaderboardEntryDTO> entries;  // empty until it has come
        bool isFetching = false;
    };

    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnShowBegin() override;
    void OnHideBegin() override;

    // Returns a reference to the stored board, not a copy, so writes through it are kept.
    Board& BoardOf(bool isMonthly) { return isMonthly ? _monthly : _allTime; }
    Routine Fetch(bool isMonthly);
    Routine ReportUnavailable();
    void OnTab(bool isMonthly);
    void SelectTab(bool isMonthly);
    void UpdateContent();
    void UpdateTimer(TimeSpan left);
    void OnGiftbox(int place, Vec2 position);
    void OnProfileNameChanged(const std::string& name);

    Handle<ILeaderboardController> _controller;
    Board _monthly;
    Board _allTime;
    bool _isMonthly = true;
    bool _wantsAnswers = false;  // from the start of an opening to the start of the closing

    Service<IAnalyticsManager> _analytics;
    Service<IApiService> _api;
};

}  // namespace qv::leaderboard
