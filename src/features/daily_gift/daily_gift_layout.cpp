/*
 * Builds the node tree of the daily gift dialog and fills in the pointers its logic works with.
 * Six coin cards stand in two rows of three, with a wide pack card for the seventh day below them.
 * The cards go into giftItems in day order, which the dialog relies on when it takes a card by
 * day. Under the ladder come a hint, the main buttons and the line for the plain collect button.
 */
#include "features/daily_gift/daily_gift_dialog.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"
#include "ui/theme/kit_rewards.h"

namespace qv::daily_gift {

namespace {

constexpr int kColumns = 3;
// With the pack card this makes seven, the same as kLastDay in the dialog and kMaxDayCount in the
// controller; change them together.
constexpr int kCoinDays = 6;
constexpr int kPackItems = 3;
constexpr float kGap = 24;
constexpr Vec2 kCardSize{256, 290};
// As wide as a full row of coin cards: 3 * 280 - 24 = 816.
constexpr Vec2 kPackSize{kColumns * (kCardSize.x + kGap) - kGap, 250};
// Each coin row brings its own gap, so the pack card needs none added: 2 * 314 + 250 = 878.
constexpr float kLadderHeight = 2 * (kCardSize.y + kGap) + kPackSize.y;
constexpr kit::Font kDayFont = kit::kHeading.Sized(38);

// The plain card, and over it the golden one of the current day, with rays behind the reward.
template <class Item>
Item& AddCard(Node& card, Vec2 raysOffset) {
    auto& item = card.Add<Item>();
    item.canvasGroup = &card.Add<CanvasGroup>();
    kit::Card(card);
    // Only this layer is switched by Init; the plain card beneath it stays, so other days need no
    // picture of their own.
    item.currentDayImg = &card.AddChild("Today");
    kit::Card(*item.currentDayImg, kit::kCardSelected);
    kit::Rays(kit::Child(*item.currentDayImg, "Rays", {250, 250}, raysOffset));
    kit::Twinkles(item.currentDayImg->AddChild("Twinkles").Fill({24, 24, 24, 24}));
    return item;
}

PackItemComponent& AddReward(Node& node) {
    auto& item = node.Add<PackItemComponent>();
    const kit::RewardView view = kit::RewardIcon(node, {});
    item.itemImg = view.icon;
    item.amountTf = view.amount;
    return item;
}

DailyGiftGoldComponent& BuildCoinsDay(Node& card) {
    auto& item = AddCard<DailyGiftGoldComponent>(card, {0, 4});
    item.titleTf = &kit::Label(card.AddChild("Title").DockTop(16, 52, 20), "daily_gift/day", kDayFont);
    item.itemComponent = &AddReward(kit::Child(card, "Reward", {210, 200}, {0, -26}));
    // The coins fly from the picture itself, not from the middle of the card.
    item.pivotTr = &item.itemComponent->itemImg->GetNode();

    // Added after the title and the reward so that the veil lies over both.
    item.completeView = &card.AddChild("Taken");
    kit::Surface(item.completeView->AddChild("Veil"), "kit/rounded", Color::Hex(0xF7F5FF, 0.55f));
    kit::Picture(kit::Child(*item.completeView, "Check", {76, 76}, {-24, -24}, anchor::kTopRight),
                 "icons/check_badge");
    return item;
}

DailyGiftPackComponent& BuildPackDay(Node& card) {
    // Title, box and rays share this offset, which keeps them in one column left of the rewards.
    constexpr float kBoxX = -280;
    auto& item = AddCard<DailyGiftPackComponent>(card, {kBoxX, -8});
    item.titleTf = &kit::Label(kit::Child(card, "Title", {216, 52}, {kBoxX, -42}, anchor::kTop),
                               "daily_gift/day", kDayFont);
    Node& box = kit::Child(card, "Box", {165, 165}, {kBoxX, -28});
    kit::Wobble(box);
    kit::Picture(box, "icons/gift");

    // Three slots of 170 with two gaps of 10 take 530 of the 540 wide row. The row is also the
    // pivot, so coins leave from the rewards and not from the box.
    item.pivotTr = &kit::Row(kit::Child(card, "Rewards", {540, 190}, {120, 0}), 10);
    for (int i = 1; i <= kPackItems; ++i)
        item.packItems.push_back(
            &AddReward(kit::Child(*item.pivotTr, "Reward" + std::to_string(i), {170, 190})));
    return item;
}

void AddLadder(DailyGiftDialog& dialog, Node& ladder) {
    for (int i = 0; i < kCoinDays; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        // Columns lie at -280, 0 and 280 from the middle, and rows at -145 and -459 from the top.
        // Day 5 has i = 4, which gives column 1, row 1 and the place (0, -459).
        const Vec2 place{static_cast<float>(column - 1) * (kCardSize.x + kGap),
                         -kCardSize.y / 2 - static_cast<float>(row) * (kCardSize.y + kGap)};
        Node& card = kit::Child(ladder, "Day" + std::to_string(i + 1), kCardSize, place, anchor::kTop);
        dialog.giftItems.push_back(&BuildCoinsDay(card));
    }
    dialog.giftItems.push_back(
        &BuildPackDay(kit::Child(ladder, "Day7", kPackSize, {0, kPackSize.y / 2}, anchor::kBottom)));
    // Has no place of its own yet; the dialog moves it to the current card before playing it.
    dialog.starSaluteVfx = &kit::Sparkles(kit::Child(ladder, "Salute", {}));
    dialog.claimSound = &kit::Sounds(ladder, {"daily_gift"});
}

}  // namespace

DailyGiftDialog& BuildDailyGiftDialog(Node& root) {
    auto& dialog = root.Add<DailyGiftDialog>();
    Node& body =
        *kit::DialogWindow(dialog, {.title = "daily_gift/title", .spacing = 28, .hasCloseButton = false})
             .body;
    AddLadder(dialog, kit::Line(body, "Ladder", kLadderHeight));
    kit::Paragraph(body, "Hint", "daily_gift/come_back", kit::kCaption);

    Node& buttons = kit::Line(body, "Buttons", kit::kButtonSize.y);
    // OK and the video button share one line because ShowButtons brings up one or the other.
    dialog.okBtn = &kit::MainButton(buttons, "Ok", "misc/collect");
    dialog.doubleRewardBtn = &kit::ShiningButton(kit::Child(buttons, "Double", kit::kButtonSize),
                                                 {.term = "daily_gift/multiply", .icon = "icons/video"});
    // Looks for the label inside the finished button, so the button has to be built first.
    dialog.doubleRewardTf = dialog.doubleRewardBtn->GetNode().GetInChildren<TextFieldBehaviour>();

    // A line of its own, so the dialog can remove its space when no video is offered. The button
    // in it is 80 high against 56 and reaches past the line.
    dialog.collectRow = &kit::Line(body, "Plain", 56);
    dialog.collectBtn =
        &kit::TextButton(kit::Child(*dialog.collectRow, "Collect", {560, 80}, {0, -8}),
                         "daily_gift/collect_plain", kit::kHeading.Sized(44).Colored(kit::kViolet));
    return dialog;
}

}  // namespace qv::daily_gift
