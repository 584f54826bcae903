/*
 * Builds the launcher and the result dialog of the minigames in code and hands each component the
 * parts it drives. The launcher gets its cards from the kinds listed here, while its prize is
 * filled in at showing. The result dialog is built with both outcomes at once, a success and a
 * failure version of title and buttons, and SetResults later leaves one of each active.
 */
#include "features/minigames/dialogs/dialog_layouts.h"

#include <fmt/format.h>

#include "features/minigames/minigame_look.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::minigames {

namespace {

// Has to cover the number of tasks in a minigame, as SetResults has no row for a result beyond
// this count.
constexpr int kResultRows = 3;

void AddKindCard(Node& row, MinigameType type) {
    // The result rows read the same look, so a kind has one icon and one title in both dialogs.
    const MinigameLook look = LookOf(type);
    Node& card = kit::Child(row, "Kind", {256, 300});
    kit::Card(card);
    kit::Picture(kit::Child(card, "Icon", {200, 200}, {0, 32}), look.icon);
    kit::Label(card.AddChild("Name").DockBottom(20, 50, 12), look.titleTerm,
               kit::kCaption.Sized(34).Colored(kit::kInk));
}

TextFieldBehaviour& AddPrize(Node& line) {
    kit::Card(line, kit::kCardSelected);
    Node& row = kit::Row(line.AddChild("Row").Fill(Edges::Symmetric(24, 0)), 20);
    kit::Label(row.AddChild("Caption"), "minigames/win_up_to", kit::kHeading.Sized(50));
    kit::Picture(kit::Child(row, "Coins", {120, 120}), "icons/coins_3");
    // Returned without a value: the launcher applies the coins on offer each time it is about to
    // show.
    return kit::ValueLabel(row.AddChild("Reward"), kit::kHeading.Sized(76));
}

MinigameTaskResultComponent& AddResultRow(Node& line) {
    auto& row = line.Add<MinigameTaskResultComponent>();
    // Sits on the line itself, so its alpha dims the card and everything on it when a task has
    // failed.
    row.canvasGroup = &line.Add<CanvasGroup>();
    kit::Card(line);
    // The star here and the empty term below only hold the place until SetKind replaces them.
    row.kindImg = &kit::Picture(kit::Child(line, "Icon", {104, 104}, {74, 0}, anchor::kLeft), "icons/star");
    row.kindTf = &kit::Label(line.AddChild("Kind").Fill({146, 0, 310, 0}), "misc/empty",
                             kit::kHeading.Sized(44).Aligned(TextAlign::Left));
    kit::Picture(kit::Child(line, "Coin", {68, 68}, {-266, 0}, anchor::kRight), "icons/coin");
    // Measured from the right, the number spans 120 to 224, between the coin at 232 to 300 and the
    // mark at 24 to 108. The title stops at 310, so it stays clear of the coin.
    row.coinsTf = &kit::ValueLabel(kit::Child(line, "Coins", {104, 80}, {-172, 0}, anchor::kRight),
                                   kit::kHeading.Sized(52).Aligned(TextAlign::Left));

    // Both marks are made at the same spot, and SetState activates exactly one of them.
    const auto addMark = [&line](std::string name, std::string_view sprite) {
        Node& mark = kit::Child(line, std::move(name), {84, 84}, {-66, 0}, anchor::kRight);
        return &kit::Picture(mark, sprite).GetNode();
    };
    row.correctStateObj = addMark("Solved", "icons/check_badge");
    row.failStateObj = addMark("Failed", "icons/cross_badge");
    return row;
}

Node& AddVerdict(Node& body, std::string name, std::string_view picture, std::string_view headline,
                 std::string_view note) {
    Node& verdict = kit::Column(body.AddChild(std::move(name)), 8);
    kit::FloatingIllustration(verdict, picture, 260);
    kit::Paragraph(verdict, "Headline", headline, kit::kHeading.Sized(64));
    kit::Paragraph(verdict, "Note", note, kit::kCaption.Sized(40));
    return verdict;
}

}  // namespace

MinigamesLauncherDialog& BuildLauncherDialog(Node& root) {
    auto& dialog = root.Add<MinigamesLauncherDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "minigames/title"}).body;
    kit::Paragraph(body, "Offer", "minigames/offer");

    using enum MinigameType;
    // Three cards of 256 with two gaps of 24 take 816 in width, which is the figure to check
    // before adding a kind.
    Node& kinds = kit::Row(kit::Line(body, "Kinds", 300), 24);
    for (const MinigameType type : {Orthography, MissingWord, OppositeWord}) AddKindCard(kinds, type);
    dialog.rewardTf = &AddPrize(kit::Line(body, "Prize", 160));

    dialog.playBtn =
        &kit::ShiningButton(kit::Child(body, "Play", kit::kButtonSize), {.term = "minigames/play"});
    // Fills the inherited OK button, which the launcher treats as a refusal by passing it on to
    // OnCancelButton.
    dialog.okBtn = &kit::TextButton(kit::Child(body, "NoThanks", {480, 60}), "misc/no_thanks");
    return dialog;
}

MinigamesResultDialog& BuildResultDialog(Node& root) {
    auto& dialog = root.Add<MinigamesResultDialog>();
    const kit::Window window =
        kit::DialogWindow(dialog, {.title = "minigames/results", .hasCloseButton = false});
    // ClaimAndQuit plays this sound by its index, 2, so it has to land third in the list. Adding a
    // sound ahead of it means changing kClaimSound too.
    root.Get<SoundComponent>()->sounds.push_back({"reward_claim"});
    dialog.backgroundSoundComponent = &kit::Music(root.AddChild("Music"), "music_level_complete");

    Node& body = *window.body;
    dialog.successTitleObj =
        &AddVerdict(body, "Success", "icons/trophy", "minigames/success", "minigames/success_note");
    dialog.failTitleObj =
        &AddVerdict(body, "Fail", "icons/dictionary", "minigames/fail", "minigames/fail_note");

    Node& rows = kit::Column(body.AddChild("Tasks"), 16);
    for (int i = 1; i <= kResultRows; ++i)
        dialog.resultComponents.push_back(&AddResultRow(kit::Line(rows, fmt::format("Task{}", i), 128)));
    // The coins fly from the position of this column when the reward is claimed.
    dialog.collectPivotTr = &rows;

    Node& rewards = kit::Column(body.AddChild("Rewards"), 24);
    dialog.successButtonsLayout = &rewards;
    dialog.doubleRewardBtn = &kit::ShiningButton(kit::Child(rewards, "Double", kit::kButtonSize),
                                                 {.term = "minigames/double", .icon = "icons/video"});
    dialog.claimBtn = &kit::SecondaryButton(rewards, "Claim", "misc/collect");

    dialog.failButtonsLayout = &kit::Column(body.AddChild("NoRewards"), 0);
    dialog.continueBtn = &kit::MainButton(*dialog.failButtonsLayout, "Continue", "misc/continue");

    // Hung from the frame's parent, so the body's column doesn't lay it out as another row.
    dialog.confetti = &kit::Confetti(kit::Child(*window.frame->Parent(), "Confetti", {}, {0, 300}));
    return dialog;
}

}  // namespace qv::minigames
