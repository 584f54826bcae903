/*
 * Draws the month as a calendar of stars and a bar of gifts. SetProgress redoes both from the
 * month it is given: FillCalendar lays the days into the fixed cells, and FillGifts places the
 * packs along the bar by the stars they need. A gift's click either passes the pack to
 * OnMonthlyQuestRewardCollect or shows its rewards.
 */
#include "features/quests/view/monthly_quest_component.h"

#include <fmt/format.h>

#include "core/util/collection_util.h"
#include "core/util/math_util.h"
#include "ui/localization/calendar_texts.h"

namespace qv::quests {

namespace {

int StarsOn(int day, const ConcreteMonthlyQuest& month) {
    const DailyQuestsProgress* progress = month.GetDailyProgress();
    // Today's progress is kept apart from the archive, so it is asked first; a day found in
    // neither has 0 stars.
    if (!progress || progress->day != day)
        progress = CollectionUtil::FindBy(month.MonthlyQuestsProgress(), &DailyQuestsProgress::day, day);
    return progress ? progress->GetStarsCount() : 0;
}

}  // namespace

void MonthlyQuestComponent::AddListeners() {
    dailyBtn->ClickAction.Add(this, [this] { OnDailyBtnClick.Invoke(); });
}

void MonthlyQuestComponent::RemoveListeners() {
    dailyBtn->ClickAction.RemoveAll(this);
}

MonthlyQuestComponent& MonthlyQuestComponent::SetProgress(const ConcreteMonthlyQuest& month) {
    todayTf->Apply(ValueParam(MonthTitle(month.Today())));
    FillCalendar(month);
    FillGifts(month);
    return *this;
}

void MonthlyQuestComponent::FillCalendar(const ConcreteMonthlyQuest& month) {
    for (int column = 0; TextFieldBehaviour * weekday : weekdayTfs)
        weekday->Apply(ValueParam(ColumnTitle(column++)));

    const DateTime today = month.Today();
    const int blanks = CalendarColumn(DateTime(today.Year(), today.Month(), 1));
    // Starts at or before 1, so that the 1st falls under its weekday: with 2 blanks the cells
    // count -1, 0, 1, and the first two are hidden.
    int day = 1 - blanks;
    for (QuestDayComponent* cell : daysComponents) {
        if (day >= 1 && day <= today.DaysInMonth()) {
            cell->Set(today.Day(), day, StarsOn(day, month));
        } else {
            cell->SetHidden();
        }
        ++day;
    }

    // The weeks in use share the room; the blank ones hang out below it.
    const int weeks = (blanks + today.DaysInMonth() + kDaysInWeek - 1) / kDaysInWeek;
    // With 2 blanks and 30 days, weeks is (2 + 30 + 6) / 7 = 5, and the lower anchor is 1 - 6/5 =
    // -0.2: six rows take 1.2 of the height, so five fill it.
    weeksTr->SetAnchors({0, 1 - static_cast<float>(kMostWeeks) / static_cast<float>(weeks)},
                        anchor::kTopRight);
}

void MonthlyQuestComponent::FillGifts(const ConcreteMonthlyQuest& month) {
    giftInfoComponent->HideImmediately();
    std::vector<MonthlyQuestReward> packs = month.MonthlyRewards();
    // Both back() and upper_bound below need ascending order; packs with equal stars keep their
    // content order.
    std::ranges::stable_sort(packs, {}, &MonthlyQuestReward::starsToUnlock);
    const int stars = month.GetStartsCount();
    const int mostStars = packs.empty() ? 0 : packs.back().starsToUnlock;

    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const Milestone& milestone = milestones[i];
        const QuestRewardProgress* state =
            i < packs.size()
                ? CollectionUtil::FindBy(month.MonthlyRewardProgress(), &QuestRewardProgress::id, packs[i].id)
                : nullptr;
        milestone.node->SetActive(state != nullptr);
        if (!state) continue;

        // The pack that needs the most stars stands at the end of the bar; if that is 60, one of
        // 15 stands at a quarter.
        const Vec2 place{MathUtil::Normalize(packs[i].starsToUnlock, mostStars), 0.5f};
        milestone.node->SetAnchors(place, place);
        milestone.claimedObj->SetActive(state->isClaimed);
        milestone.gift->GetNode().SetActive(!state->isClaimed);
        if (!state->isClaimed) FillGift(*milestone.gift, packs[i], month.CanClaim(packs[i]));
    }

    // Finds the first pack that needs more than stars: with packs of 10, 20 and 30, 20 stars read
    // 20/30, and 30 stars read just 30.
    const auto next = std::ranges::upper_bound(packs, stars, {}, &MonthlyQuestReward::starsToUnlock);
    progressImg->SetFillAmount(MathUtil::Normalize(stars, mostStars));
    starsTf->Apply(next == packs.end() ? ValueParam(stars)
                                       : ValueParam(fmt::format("{}/{}", stars, next->starsToUnlock)));
}

void MonthlyQuestComponent::FillGift(QuestGiftComponent& gift, const MonthlyQuestReward& pack, bool isReady) {
    gift.SetLook(pack.id).SetStars(pack.starsToUnlock);
    if (isReady) {
        // The pack is copied because the sorted list in FillGifts is gone by the time of a click.
        gift.SetReady([this, &gift, pack] {
            OnMonthlyQuestRewardCollect.Invoke(pack);
            gift.HideImmediately();
        });
    } else {
        gift.SetInfo([this, &gift, pack] {
            giftInfoComponent->SetRewards(pack.rewards).SetPosition(gift.PositionOnCanvas()).Show();
        });
    }
}

}  // namespace qv::quests
