/*
 * Builds the node trees of the leaderboard's button and dialogs in code. Each public builder adds
 * the component to the given root, creates the children, and stores pointers to the parts that the
 * component will drive later. The helpers above them make the pieces, and BuildRow serves both the
 * fifty list rows and the player's pinned row. Positions are centres measured from the anchor, so
 * a change to one width usually has to be balanced against its neighbours.
 */
#include "features/leaderboard/leaderboard_layouts.h"

#include <fmt/format.h>

#include "engine/canvas/canvas_group.h"
#include "ui/rewards/claim_rewards_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::leaderboard {

namespace {

constexpr int kRows = 50;
// Also sets how much room the list leaves at the bottom for the player's row, so the two change
// together.
constexpr float kRowHeight = 122;

// --- A row of a board

void BuildPlaceholder(Node& node) {
    constexpr Color kBlank = Color::Hex(0xD5CDF7);
    kit::Surface(node, "kit/rounded", kit::kLilac);
    kit::Picture(kit::Child(node, "Place", {64, 64}, {68, 0}, anchor::kLeft), "kit/circle", kBlank);
    // The bar is 320 wide and centred at 296, so it starts at 136, exactly where the real name
    // label starts.
    kit::Surface(kit::Child(node, "Name", {320, 36}, {296, 0}, anchor::kLeft), "kit/pill", kBlank);
    kit::Surface(kit::Child(node, "Score", {218, 36}, {-139, 0}, anchor::kRight), "kit/pill", kBlank);
}

// Creates both states of a row as sibling nodes over the same area. Neither is switched off here:
// the component's ShowState does that, so a row needs Set or SetLoadingState before it looks
// right.
LeaderboardItemComponent& BuildRow(Node& root) {
    constexpr kit::Font kFont = kit::kTag.Sized(42);
    auto& row = root.Add<LeaderboardItemComponent>();
    row.loadingStateObj = &root.AddChild("Loading");
    BuildPlaceholder(*row.loadingStateObj);

    Node& entry = root.AddChild("Entry");
    row.activeStateObj = &entry;
    row.bgImg = &kit::Surface(entry, "kit/rounded", kit::kInk);
    // The number and the medal share the centre at 68, since Set shows just one of them.
    row.placeTf = &kit::ValueLabel(kit::Child(entry, "Place", {104, 60}, {68, 0}, anchor::kLeft), kFont);
    // The first sprite is only a starting value. Set picks the real one for places 1 to 3 and
    // hides the image for the others.
    row.medalImg =
        &kit::Picture(kit::Child(entry, "Medal", {108, 108}, {68, 4}, anchor::kLeft), "leaderboard/medal_1");
    // Sixteen of the widest letters, as long as a nickname can be, still fit beside the gift.
    row.nameTf = &kit::PlainLabel(entry.AddChild("Name").Fill({136, 0, 392, 0}),
                                  kFont.With(&TextStyle::minSize, 20.0f).Aligned(TextAlign::Left).Literal());

    // Centred 338 from the right and 92 wide, the gift spans 292 to 384. The name stops at 392 and
    // the score pill begins at 284, which leaves 8 on either side.
    Node& gift = kit::Child(entry, "Gift", {92, 92}, {-338, 2}, anchor::kRight);
    row.giftImg = &kit::Picture(gift, "gifts/closed_0");
    row.giftboxBtn = &kit::Pressable(gift, "tooltip");

    // Wide enough for seven digits at full size, clear of the heart.
    Node& score = kit::Child(entry, "Score", {264, 68}, {-152, 0}, anchor::kRight);
    kit::Surface(score, "kit/pill", kit::kNight.WithAlpha(0.4f));
    kit::Picture(kit::Child(score, "Heart", {56, 56}, {36, 0}, anchor::kLeft), "icons/heart");
    row.scoreTf = &kit::ValueLabel(score.AddChild("Value").Fill({76, 0, 16, 0}), kit::kTag.Sized(38));
    return row;
}

// The tabs, and under them a line about the chosen board.
void BuildTabs(LeaderboardDialog& dialog, Node& body) {
    Node& tabs = kit::Row(body.AddChild("Tabs").DockTop(0, 104), 16);
    dialog.monthlyBtn = &kit::Tab(kit::Child(tabs, "Monthly", {430, 104}), "leaderboard/monthly");
    dialog.allTimeBtn = &kit::Tab(kit::Child(tabs, "AllTime", {430, 104}), "leaderboard/all_time");

    constexpr kit::Font kFont = kit::kCaption.Sized(38);
    // Both notes take the same band, from 126 to 194 below the top, so they would overlap if both
    // were active. The dialog keeps a pointer to each for switching.
    dialog.monthlyObj = &body.AddChild("MonthlyNote").DockTop(126, 68, 12);
    // The right inset of 340 clears the timer, which fills the last 300, with 40 to spare.
    kit::Label(dialog.monthlyObj->AddChild("Text").Fill({8, 0, 340, 0}), "leaderboard/monthly_note",
               kFont.Aligned(TextAlign::Left));
    dialog.timeLeft = &BuildTimeLeftLabel(
        kit::Child(*dialog.monthlyObj, "TimeLeft", {300, 68}, {-150, 0}, anchor::kRight), 0.7f);
    dialog.allTimeObj = &body.AddChild("AllTimeNote").DockTop(126, 68, 12);
    kit::Label(*dialog.allTimeObj, "leaderboard/all_time_note", kFont);
}

void BuildCups(LeaderboardAchievementDialog& dialog, Node& stage) {
    kit::Rays(kit::Child(stage, "Rays", {620, 620}));
    kit::Picture(kit::Child(stage, "Laurel", {520, 520}, {0, -10}), "leaderboard/laurel");
    // The cups lie on top of each other at one spot, so the dialog has to choose which to show.
    // Their order matters: gold is at index 0, silver at 1 and bronze at 2. The names count from
    // the vector's size, giving Cup1 to Cup3 as long as it starts empty.
    for (const char* sprite : {"leaderboard/cup_gold", "leaderboard/cup_silver", "leaderboard/cup_bronze"}) {
        Node& cup = kit::Child(stage, fmt::format("Cup{}", dialog.cupsImg.size() + 1), {340, 340}, {0, 20});
        kit::Picture(cup, sprite);
        dialog.cupsImg.push_back(&cup);
    }
    // The face is inset by 14 on a disc of 230, which leaves a gold ring 14 wide around a violet
    // circle of 202.
    Node& disc = kit::Child(stage, "Place", {230, 230}, {0, 10});
    kit::Picture(disc, "kit/circle", kit::kGold);
    kit::Picture(disc.AddChild("Face").Fill(Edges::All(14)), "kit/circle", kit::kViolet);
    dialog.placeTf = &kit::ValueLabel(disc.AddChild("Number").Fill(Edges::All(36)), kit::kLight.Sized(116));
}

}  // namespace

LeaderboardButtonComponent& BuildLeaderboardButton(Node& root) {
    auto& button = root.Add<LeaderboardButtonComponent>();
    button.container = &SideSlide::Build(root, -300);
    // Hangs from the container's node and not from the root, so whatever moves or hides the
    // container takes the button along.
    Node& open = kit::Child(button.container->GetNode(), "Open", root.Size());
    button.leaderboardBtn = &kit::RoundButton(open, "icons/trophy", kit::kWhite);
    return button;
}

// The window goes under Screen, which carries the canvas group, while the gift bubble hangs from
// the shell beside it. The group therefore acts on the window without touching the bubble.
LeaderboardDialog& BuildLeaderboardDialog(Node& root) {
    auto& dialog = root.Add<LeaderboardDialog>();
    Node& shell = kit::DialogShell(dialog);
    Node& screen = shell.AddChild("Screen");
    dialog.screenCanvasGroup = &screen.Add<CanvasGroup>();
    const kit::Window window =
        kit::WindowFrame(screen, {.title = "leaderboard/title", .width = 1000, .height = 1560});
    dialog.closeBtn = window.closeButton;
    Node& body = *window.body;
    BuildTabs(dialog, body);

    // The top inset of 210 leaves 16 below the notes, which end at 194. The bottom inset is 122 +
    // 16 = 138, and the rule, 6 thick at 132, ends exactly there.
    dialog.scrollRect = &kit::ScrollList(body.AddChild("List").Fill({0, 210, 0, kRowHeight + 16}), 12);
    // Names count from 1 but the vector from 0, so Row1 is at index 0 and Row50 at index 49.
    for (int place = 1; place <= kRows; ++place) {
        Node& line = kit::Line(dialog.scrollRect->Content(), fmt::format("Row{}", place), kRowHeight);
        dialog.leaderboardItemComponents.push_back(&BuildRow(line));
    }
    kit::Surface(body.AddChild("Rule").DockBottom(kRowHeight + 10, 6), "kit/pill", kit::kLilac);
    dialog.playerScoreComponent = &BuildRow(body.AddChild("Player").DockBottom(-12, kRowHeight, 12));
    dialog.giftInfoComponent = &BuildGiftInfo(shell.AddChild("GiftInfo"));
    return dialog;
}

CreateProfileDialog& BuildCreateProfileDialog(Node& root) {
    auto& dialog = root.Add<CreateProfileDialog>();
    Node& body =
        *kit::DialogWindow(dialog, {.title = "leaderboard/name_title", .width = 880, .spacing = 28}).body;
    kit::Illustration(body, "leaderboard/avatar", 170);
    kit::Paragraph(body, "Message", "leaderboard/name_message");
    // The dialog's own limit is handed to the field, so the length allowed while typing and the
    // dialog's constant can't drift apart.
    dialog.nameIf = &kit::InputField(kit::Line(body, "Name", 112), "leaderboard/name_placeholder",
                                     CreateProfileDialog::kLongestName);
    kit::Paragraph(body, "Hint", "leaderboard/name_hint", kit::kCaption);

    // The grey twin holds the button's place until the name is long enough.
    Node& slot = kit::Child(body, "Slot", kit::kButtonSize);
    kit::PillFace(kit::Child(slot, "Waiting", kit::kButtonSize),
                  {.term = "leaderboard/name_save", .tone = kit::Tone::Grey});
    dialog.submitBtn = &kit::MainButton(slot, "Submit", "leaderboard/name_save");
    return dialog;
}

LeaderboardAchievementDialog& BuildLeaderboardAchievementDialog(Node& root) {
    auto& dialog = root.Add<LeaderboardAchievementDialog>();
    // Without a close button, the claim button below is the one button built into this window.
    Node& body = *kit::DialogWindow(dialog, {.title = "leaderboard/result_ribbon",
                                             .hasCloseButton = false,
                                             .shell = {.showSound = "rank_up"}})
                      .body;
    // The children of the body stack in the order they are added, so the stage comes first to
    // stand above the texts.
    BuildCups(dialog, kit::Line(body, "Stage", 500));
    dialog.titleTf = &kit::Paragraph(body, "Result", "leaderboard/result_title", kit::kHeading);
    dialog.messageTf = &kit::Paragraph(body, "Message", "leaderboard/result_message");
    dialog.okBtn = &kit::ShiningButton(kit::Child(body, "Claim", kit::kButtonSize), {.term = "misc/collect"});

    // Beside the window, which has gone by the time the rewards show.
    Node& safeArea = *dialog.window->GetNode().Parent();
    // Added before the rewards, so the rewards come later among the siblings.
    dialog.confettiVfx = &kit::Confetti(kit::Child(safeArea, "Confetti", {}, {0, 200}));
    dialog.claimRewardsComponent = &BuildClaimRewards(safeArea.AddChild("Rewards"));
    return dialog;
}

LeaderboardLevelRequiredDialog& BuildLeaderboardLevelRequiredDialog(Node& root) {
    auto& dialog = root.Add<LeaderboardLevelRequiredDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "leaderboard/title"}).body;
    Node& trophy = kit::FloatingIllustration(body, "icons/trophy", 280).GetNode();
    // A child of the floating trophy and not of the body, so it follows the trophy's movement.
    kit::Picture(kit::Child(trophy, "Padlock", {130, 130}, {-20, 50}, anchor::kBottomRight), "icons/padlock");
    dialog.messageTf = &kit::Paragraph(body, "Message", "leaderboard/level_required");
    // The dialog declares no OK button of its own: this fills the one it inherits from
    // DialogComponent.
    dialog.okBtn = &kit::MainButton(body, "Ok", "misc/ok");
    return dialog;
}

}  // namespace qv::leaderboard
