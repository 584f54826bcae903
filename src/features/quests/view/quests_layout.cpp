/*
 * Builds the whole quests dialog: a window with a daily and a monthly panel, and a footnote
 * outside it. Both panels start with the same tabs and heading; the daily one then adds quest
 * rows, the monthly one a calendar and a bar with gifts. The code only creates nodes and stores
 * pointers to them in the components, which fill in the data and choose what is visible later.
 */
#include <fmt/format.h>

#include "features/quests/view/quests_dialog.h"
#include "ui/localization/calendar_texts.h"
#include "ui/sound/sound_component.h"
#include "ui/theme/kit.h"
#include "ui/theme/kit_controls.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::quests {

namespace {

constexpr int kRows = 3;
constexpr int kGifts = 5;
constexpr float kContentTop = 240;  // below the tabs and the heading

// --- What both panels begin with

// The panel's own tab is only a picture; the other one, which is given back, leads away.
TabButton& AddTabs(Node& panel, bool isDaily) {
    // Both tabs are built in the same order on either panel, so they keep their places when the
    // panels switch.
    Node& row = kit::Row(panel.AddChild("Tabs").DockTop(0, 104), 16);
    TabButton& daily = kit::Tab(kit::Child(row, "ToDaily", {430, 104}), "quests/daily");
    TabButton& monthly = kit::Tab(kit::Child(row, "ToMonthly", {430, 104}), "quests/monthly");
    TabButton& own = isDaily ? daily : monthly;
    own.SetSelected(true);
    // Taps on the tab of the open panel are ignored, so it needs no listener.
    own.GetNode().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
    return isDaily ? monthly : daily;
}

// Fits any panel that has GetNode, todayTf and starsTf, which spares the two panels a common base
// class.
template <class Panel>
void AddHeading(Panel& panel) {
    Node& line = panel.GetNode().AddChild("Heading").DockTop(128, 88);
    panel.todayTf = &kit::ValueLabel(line.AddChild("Date").Fill({10, 0, 260, 0}),
                                     kit::kHeading.Sized(50).Aligned(TextAlign::Left));
    Node& plate = kit::Child(line, "Stars", {210, 68}, {-105, 0}, anchor::kRight);
    kit::Plate(plate, 1);
    kit::Picture(kit::Child(plate, "Star", {92, 92}, {10, 4}, anchor::kLeft), "icons/star");
    panel.starsTf = &kit::ValueLabel(plate.AddChild("Count").Fill({58, 0, 18, 0}), kit::kTag.Sized(42));
}

// --- Today

DailyQuestComponent& BuildDailyPanel(Node& root) {
    auto& panel = root.Add<DailyQuestComponent>();
    panel.monthlyBtn = &AddTabs(root, true);
    panel.monthlyBadgeObj =
        &kit::Child(panel.monthlyBtn->GetNode(), "Badge", {52, 52}, {-42, 4}, anchor::kRight);
    kit::Badge(*panel.monthlyBadgeObj).Apply(ValueParam("!"));
    kit::Pulse(*panel.monthlyBadgeObj, 0.15f);
    AddHeading(panel);

    for (int i = 0; i < kRows; ++i) {
        // Rows are 322 high and start every 346, at 240, 586 and 932, which leaves gaps of 24.
        Node& row = root.AddChild(fmt::format("Row{}", i + 1)).DockTop(kContentTop + 346.0f * i, 322);
        panel.questStateComponents.push_back(&BuildQuestRow(row));
    }
    return panel;
}

// --- The month

Node& AddStars(Node& parent, int count) {
    Node& stars = kit::Child(parent, fmt::format("Stars{}", count), {}, {0, -24});
    // Centres the stars 32 apart: one sits at 0, two at -16 and 16, three at -32, 0 and 32. Being
    // 42 wide, neighbours overlap by 10.
    for (int i = 0; i < count; ++i)
        kit::Picture(kit::Child(stars, "Star", {42, 42}, {(2 * i + 1 - count) * 16.0f, 0}), "icons/star");
    return stars;
}

// Only the tile fades on a past day: its stars stay bright.
QuestDayComponent& BuildDay(Node& root) {
    auto& day = root.Add<QuestDayComponent>();
    day.container = &root.AddChild("View").Fill(Edges::All(4));
    Node& tile = day.container->AddChild("Tile");
    day.canvasGroup = &tile.Add<CanvasGroup>();
    kit::Surface(tile, "kit/rounded_small", kit::kLilac);
    // Lies inside the tile and so shares its alpha, which is 1 on the current day.
    day.selectionObj = &tile.AddChild("Today");
    kit::Card(*day.selectionObj, kit::kCardSelected).SetSliceScale(0.7f);
    day.dayTf = &kit::ValueLabel(kit::Child(tile, "Number", {90, 50}, {0, 20}), kit::kHeading.Sized(38));
    // Nothing switches this one off. It has the same place as the filled stars, which are added
    // later, and it is what remains on a day without any.
    kit::Picture(kit::Child(tile, "NoStars", {30, 30}, {0, -24}), "icons/star_empty");
    day.rate01Obj = &AddStars(*day.container, 1);
    day.rate02Obj = &AddStars(*day.container, 2);
    day.rate03Obj = &AddStars(*day.container, 3);
    return day;
}

// Sizes cells as fractions of the grid, so they follow its size. Index counts from the top left
// but anchors from the bottom, so the row is turned over. With seven days and 6 rows, index 9 is
// column 2 of the second row: rowFromBottom is 6 - 1 - 1 = 4, and the corner lies at 2/7 and 4/6.
Node& AddGridCell(Node& grid, std::string name, int index, int rows) {
    const Vec2 size{1.0f / kDaysInWeek, 1.0f / static_cast<float>(rows)};
    const int rowFromBottom = rows - 1 - index / kDaysInWeek;
    const Vec2 corner =
        size * Vec2{static_cast<float>(index % kDaysInWeek), static_cast<float>(rowFromBottom)};
    return grid.AddChild(std::move(name)).SetAnchors(corner, corner + size);
}

void AddCalendar(MonthlyQuestComponent& panel, Node& root) {
    Node& weekdays = root.AddChild("Weekdays").DockTop(kContentTop - 10, 50);
    for (int i = 0; i < kDaysInWeek; ++i) {
        // A grid of a single row, so the weekday names line up with the columns of days below.
        Node& cell = AddGridCell(weekdays, fmt::format("Weekday{}", i), i, 1);
        panel.weekdayTfs.push_back(&kit::ValueLabel(cell, kit::kCaption.Sized(34)));
    }
    constexpr int kWeeks = MonthlyQuestComponent::kMostWeeks;
    panel.weeksTr = &root.AddChild("Calendar").DockTop(kContentTop + 46, 660, -4).AddChild("Weeks");
    // Builds enough cells for the most weeks a month can take; SetHidden blanks those that a month
    // leaves over.
    for (int i = 0; i < kWeeks * kDaysInWeek; ++i)
        panel.daysComponents.push_back(
            &BuildDay(AddGridCell(*panel.weeksTr, fmt::format("Cell{}", i), i, kWeeks)));
}

// The box stands above the bar, and its price in stars below.
QuestGiftComponent& BuildGift(Node& root) {
    auto& gift = root.Add<QuestGiftComponent>();
    gift.vfxObj = &kit::Child(root, "Rays", {270, 270}, {0, 96});
    kit::Rays(*gift.vfxObj, kit::kGold);
    kit::Surface(kit::Child(root, "Notch", {8, 36}), "kit/rounded_small", kit::kWhite).SetSliceScale(0.25f);

    Node& box = kit::Child(root, "Box", {140, 140}, {0, 100});
    gift.giftBtn = &kit::Pressable(box);
    // A first picture, which SetLook replaces. It is a child of the button because SetReady
    // rotates the picture's node, and the area that takes taps should not swing with it.
    gift.giftboxImg = &kit::Picture(box.AddChild("Picture"), "gifts/closed_0");
    // PositionOnCanvas reports this point above the box.
    gift.infoPivotPos = &kit::Child(root, "Info", {}, {0, 166});

    kit::Picture(kit::Child(root, "Star", {48, 48}, {-28, -62}), "icons/star");
    gift.starsTf = &kit::ValueLabel(kit::Child(root, "Stars", {60, 50}, {30, -64}),
                                    kit::kHeading.Sized(40).Aligned(TextAlign::Left));
    return gift;
}

void AddGifts(MonthlyQuestComponent& panel, Node& root) {
    Node& bar = kit::Child(root, "Bar", {812, 48}, {-32, 84}, anchor::kBottom);
    panel.progressImg = &kit::Bar(bar, kit::Ground::Window);
    Node& line = bar.AddChild("Milestones").Fill({0, 0, 20, 0});
    for (int i = 0; i < kGifts; ++i) {
        Node& place = kit::Child(line, fmt::format("Milestone{}", i + 1), {});
        // The check mark and the gift are separate children of the milestone, so either can be
        // shown without the other.
        Node& claimed = kit::Child(place, "Claimed", {76, 76});
        kit::Picture(claimed, "icons/check_badge");
        panel.milestones.push_back(
            {&place, &BuildGift(place.AddChild(fmt::format("Gift{}", i + 1))), &claimed});
    }
}

MonthlyQuestComponent& BuildMonthlyPanel(Node& root) {
    auto& panel = root.Add<MonthlyQuestComponent>();
    panel.dailyBtn = &AddTabs(root, false);
    AddHeading(panel);
    AddCalendar(panel, root);
    AddGifts(panel, root);
    // Added last, after the calendar and the gifts, and shared by all of them rather than built
    // once for each gift.
    panel.giftInfoComponent = &BuildGiftInfo(root.AddChild("GiftInfo"));
    return panel;
}

}  // namespace

QuestsDialog& BuildQuestsDialog(Node& root) {
    auto& dialog = root.Add<QuestsDialog>();
    const kit::Window window =
        kit::DialogWindow(dialog, {.title = "quests/title", .width = 980, .height = 1436});
    window.frame->SetAnchoredPosition({0, -24});
    // ClaimQuest plays it as kClaimSound, number 2, so its place in the list matters.
    root.Get<SoundComponent>()->sounds.push_back({"quest_claim"});
    dialog.dailyQuestComponent = &BuildDailyPanel(window.body->AddChild("Daily"));
    dialog.monthlyQuestComponent = &BuildMonthlyPanel(window.body->AddChild("Monthly"));

    // Hangs on the frame's parent, not in the window, and has its own canvas group, so
    // QuestsDialog can fade it apart from the window.
    Node& footnote = kit::Child(*window.frame->Parent(), "Footnote", {940, 116}, {0, -820});
    dialog.otherCanvasGroup = &footnote.Add<CanvasGroup>();
    kit::Surface(footnote, "kit/rounded", kit::kNight.WithAlpha(0.85f));
    kit::Label(footnote.AddChild("Text").Fill(Edges::Symmetric(16, 4)), "quests/footnote",
               kit::kLight.Sized(36).Wrapped());
    return dialog;
}

}  // namespace qv::quests
