/*
 * Fills one row from an entry and passes on taps on its gift. A row is either loading or active:
 * both public setters end in ShowState, which flips the two nodes together and shows the row. Rows
 * can be refilled, so Set writes each part again, whatever the last entry left there.
 */
#include "features/leaderboard/leaderboard_item_component.h"

#include <fmt/format.h>

#include "core/util/string_util.h"
#include "core/util/transform_util.h"
#include "ui/localization/terms.h"
#include "ui/theme/palette.h"

namespace qv::leaderboard {

namespace {

constexpr int kMedalPlaces = 3;
constexpr int kGiftPlaces = 10;
constexpr Vec2 kBubbleLift{0, 15};

std::string_view GiftSprite(int place) {
    constexpr std::string_view kPodium[] = {"gifts/closed_5", "gifts/closed_4", "gifts/closed_3"};
    // Needs a place of at least 1, which Set checks first. Place 1 reads index 0 and gives
    // closed_5, place 3 gives closed_3, and places 4 to 10 share closed_0.
    return place <= kMedalPlaces ? kPodium[place - 1] : "gifts/closed_0";
}

}  // namespace

void LeaderboardItemComponent::AddListeners() {
    // The place is read at the tap, not at registration, so a refilled row reports its current
    // one.
    giftboxBtn->ClickAction.Add(this, [this] {
        OnGiftboxHandle.Invoke(_place,
                               TransformUtil::GetPositionOnCanvas(giftboxBtn->GetNode()) + kBubbleLift);
    });
}

void LeaderboardItemComponent::Set(bool isMonthly, const LeaderboardEntryDTO& entry) {
    _place = entry.place;
    bgImg->SetColor(entry.isPlayer ? kit::kBlue : kit::kInk);
    nameTf->SetText(entry.nickname);
    scoreTf->Apply(ValueParam(entry.score));
    placeTf->Apply(ValueParam(StringUtil::ToShortView(_place, Terms::Current().DecimalSeparator())));

    // A place of 0 or less gets neither medal nor gift and shows as a number.
    const bool hasMedal = _place >= 1 && _place <= kMedalPlaces;
    medalImg->GetNode().SetActive(hasMedal);
    placeTf->GetNode().SetActive(!hasMedal);
    if (hasMedal) medalImg->SetSprite(fmt::format("leaderboard/medal_{}", _place));

    const bool hasGift = isMonthly && _place >= 1 && _place <= kGiftPlaces;
    giftboxBtn->GetNode().SetActive(hasGift);
    if (hasGift) giftImg->SetSprite(GiftSprite(_place));
    ShowState(false);
}

void LeaderboardItemComponent::SetLoadingState() {
    ShowState(true);
}

void LeaderboardItemComponent::ShowState(bool isLoading) {
    loadingStateObj->SetActive(isLoading);
    activeStateObj->SetActive(!isLoading);
    ShowImmediately();
}

}  // namespace qv::leaderboard
