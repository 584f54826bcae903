#pragma once

#include "core/features/quests/concrete_monthly_quest.h"
#include "features/quests/view/quest_day_component.h"
#include "features/quests/view/quest_gift_component.h"
#include "ui/rewards/gift_info_component.h"
#include "ui/widgets/progress_bar.h"

namespace qv::quests {

// The dialog's panel with the calendar and the month's gifts.
class MonthlyQuestComponent final : public BaseBehaviour {
public:
    static constexpr int kMostWeeks = 6;

    // A place on the bar of stars. The mark stays behind when the gift has been taken.
    struct Milestone {
        Node* node = nullptr;
        QuestGiftComponent* gift = nullptr;
        Node* claimedObj = nullptr;
    };

    MonthlyQuestComponent& SetProgress(const ConcreteMonthlyQuest& month);

    Signal<> OnDailyBtnClick;
    Signal<const MonthlyQuestReward&> OnMonthlyQuestRewardCollect;

    TextFieldBehaviour* todayTf = nullptr;
    TextFieldBehaviour* starsTf = nullptr;
    ProgressBar* progressImg = nullptr;
    ButtonBehaviour* dailyBtn = nullptr;
    GiftInfoComponent* giftInfoComponent = nullptr;
    std::vector<TextFieldBehaviour*> weekdayTfs;
    Node* weeksTr = nullptr;                         // holds the cells, in kMostWeeks equal rows
    std::vector<QuestDayComponent*> daysComponents;  // in reading order
    std::vector<Milestone> milestones;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void FillCalendar(const ConcreteMonthlyQuest& month);
    void FillGifts(const ConcreteMonthlyQuest& month);
    void FillGift(QuestGiftComponent& gift, const MonthlyQuestReward& pack, bool isReady);
};

}  // namespace qv::quests
