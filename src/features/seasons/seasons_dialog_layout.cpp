/*
 * Builds the season dialog's node tree and hands its widgets to the components that run it.
 * BuildSeasonsDialog sets up the shell, the paper and the scroll view, then the header and the two
 * pass heads above the list. The row builders are only stored as templates here and run later,
 * when the dialog makes its rows. Positions are fixed numbers that depend on one another, so a
 * size changed in one place often has to be followed elsewhere.
 */
#include "core/view/tooltip_anchor.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "features/seasons/season_layouts.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::seasons {

namespace {

constexpr float kMargin = 32;
constexpr float kHeaderHeight = 350;
// Comes to 32 + 350 + 20 = 402, the distance from the top of the page to the pass heads. The list
// begins below them, at 402 + 190 + 12 = 604.
constexpr float kPassesTop = kMargin + kHeaderHeight + 20;
constexpr float kPassesHeight = 190;
constexpr float kColumnX = 290;  // of the free rewards to the left, and the golden ones to the right
constexpr Color kShade = kit::kNight.WithAlpha(0.4f);

// --- A stage's row

SeasonStateRewardComponent& BuildCell(Node& row, bool isFree) {
    // The two cells of a row are the same but for name, side and card, so a change here shows in
    // both columns.
    Node& root = kit::Child(row, isFree ? "Free" : "Golden", {360, 330}, {isFree ? -kColumnX : kColumnX, 0});
    auto& cell = root.Add<SeasonStateRewardComponent>();
    Node& card = root.AddChild("Card");
    // The group sits on the card and not on the root, so the corner marks and the button stay
    // outside it.
    cell.canvasGroup = &card.Add<CanvasGroup>();
    kit::Card(card, isFree ? kit::kCardRaised : kit::kCardSelected);

    cell.glowObj = &kit::Child(card, "Glow", {300, 300}, {0, 24});
    kit::Rays(*cell.glowObj, kit::kGold.WithAlpha(0.8f));
    cell.rewardImg = &kit::Picture(kit::Child(card, "Icon", {170, 170}, {0, 52}), "icons/gift");
    cell.amountTf =
        &kit::ValueLabel(kit::Child(card, "Amount", {320, 76}, {0, -76}), kit::kHeading.Sized(60));

    const auto corner = [&root](std::string name, std::string_view sprite) {
        return &kit::Picture(kit::Child(root, std::move(name), {92, 92}, {-22, -22}, anchor::kTopRight),
                             sprite)
                    .GetNode();
    };
    // The lock and the check take the same corner, so only one of them can be seen properly at a
    // time.
    cell.lockObj = corner("Lock", "icons/padlock");
    cell.checkedObj = corner("Check", "icons/check_badge");
    cell.infoBtn = &kit::Pressable(root.AddChild("Info"));
    cell.claimBtn =
        &kit::Button(kit::Child(root, "Take", {280, 96}, {0, -2}, anchor::kBottom), {.term = "misc/collect"});
    return cell;
}

// Half of the row's stretch of the progress bar: the upper for +1, the lower for -1.
Image& BuildTrack(Node& row, std::string name, float side) {
    // In a row 400 high each half would be 200 long, with its centre 100 above or below the
    // middle. The halves meet there and reach the row's edges, so the bar runs on from one row to
    // the next.
    constexpr float kLength = SeasonStateComponent::kHeight / 2;
    Node& track = kit::Child(row, std::move(name), {36, kLength}, {0, side * kLength / 2});
    track.Add<Image>(kShade);
    // The fill image is returned and not the track, as it is the part whose amount changes. It
    // grows from the top down, in the order of the stages.
    return track.AddChild("Fill")
        .Fill(Edges::Symmetric(6, 0))
        .Add<Image>(kit::kGold)
        .SetFillMethod(FillMethod::FromTop);
}

SeasonStateComponent& BuildStage(Node& root) {
    constexpr float kHeight = SeasonStateComponent::kHeight;
    auto& row = root.DockTop(0, kHeight).Add<SeasonStateComponent>();
    // Minimum and preferred height are equal, so the column cannot squeeze a row.
    // ScrollToNextReward multiplies by the same constant and would miss its row if the real height
    // differed.
    root.Add<LayoutElement>(LayoutWishes{.minHeight = kHeight, .preferredHeight = kHeight});
    row.progress01Img = &BuildTrack(root, "TrackIn", 1);
    row.progress02Img = &BuildTrack(root, "TrackOut", -1);

    // Draws a rim with a smaller face on it and adds its number label to the row's list, so both
    // discs can be given the same stage number. Returns the face.
    const auto disc = [&](std::string name, Color rim, const kit::Font& font) -> Image& {
        Node& node = kit::Child(root, std::move(name), {128, 128});
        kit::Picture(node, "kit/circle", rim);
        Image& face = kit::Picture(node.AddChild("Face").Fill(Edges::All(9)), "kit/circle", kit::kGold);
        row.stageNumbersTf.push_back(&kit::ValueLabel(node.AddChild("Number").Fill(Edges::All(18)), font));
        return face;
    };
    // Only this disc's face is handed over for customizing; the reached one keeps its gold.
    row.customizableImages = {&disc("Ahead", kit::kLilac, kit::kLight.Sized(54))};
    // The face's parent is the whole disc, so switching it takes the rim and the number along.
    row.completeStageView = disc("Reached", Color::Hex(0xFFE673), kit::kHeading.Sized(54)).GetNode().Parent();

    row.freeStateRewardComponent = &BuildCell(root, true);
    row.goldenStateRewardComponent = &BuildCell(root, false);
    return row;
}

SeasonStateComponent& BuildFirstStage(Node& root) {
    SeasonStateComponent& row = BuildStage(root);
    // The tour points at the first free reward, so the anchor is added in this template only and
    // exists once in the list.
    row.freeStateRewardComponent->GetNode()
        .AddChild("Spot")
        .Fill({0, 0, 0, -48})
        .Add<TooltipAnchor>(TooltipTarget::SeasonReward);
    return row;
}

SeasonStateComponent& BuildLastStage(Node& root) {
    SeasonStateComponent& row = BuildStage(root);
    // Nothing follows the last stage. The parent is switched off because progress02Img is only the
    // fill, and the empty track would stay visible.
    row.progress02Img->GetNode().Parent()->SetActive(false);
    kit::Picture(kit::Child(root, "Crown", {110, 110}, {0, 96}), "icons/crown");
    return row;
}

// --- The page

void BuildHeader(SeasonsDialog& dialog, Node& header) {
    // UpdateContent sets the season's main colour on this image, so a colour set here would not
    // last.
    dialog.mainSkinImages = {&kit::Surface(header, "kit/rounded_large")};
    header.Get<Image>()->SetGradient(Gradient{Color::Hex(0xC8C8DC), kit::kWhite, 90});
    kit::Twinkles(header.AddChild("Twinkles").Fill(Edges::All(30)));
    dialog.titleTf =
        &kit::Label(header.AddChild("Title").DockTop(22, 104, 170), "seasons/title", kit::kLight.Sized(84));
    dialog.timeLeft =
        &BuildTimeLeftLabel(kit::Child(header, "TimeLeft", {320, 68}, {0, -172}, anchor::kTop), 0.55f);
    dialog.infoBtn = &kit::RoundButton(
        kit::Child(header, "Rules", kit::kRoundButtonSize, {80, -78}, anchor::kTopLeft), "icons/info");
    // closeBtn is not declared in SeasonsDialog itself; it comes from the base dialog.
    dialog.closeBtn =
        &kit::CloseButton(kit::Child(header, "Close", kit::kRoundButtonSize, {-80, -78}, anchor::kTopRight));

    Node& points = kit::Child(header, "Points", {860, 116}, {0, 74}, anchor::kBottom);
    // On the whole group and not on the bar, so the tour's mark takes in both icons.
    points.Add<TooltipAnchor>(TooltipTarget::SeasonPoints);
    // The bar leaves 60 free at each side of the group, while each icon takes 112 from the edge,
    // so they overlap its ends by 52.
    Node& bar = kit::Child(points, "Bar", {740, 72});
    dialog.pointsBar = &kit::Bar(bar, kit::Ground::Picture, "kit/bar_fill_green");
    dialog.pointsTf = &kit::ValueLabel(bar.AddChild("Value"), kit::kLight.Sized(44));
    kit::Picture(kit::Child(points, "Heart", {112, 112}, {56, 0}, anchor::kLeft), "icons/heart");
    kit::Picture(kit::Child(points, "Gift", {112, 112}, {-56, 4}, anchor::kRight), "icons/gift");
}

// The head of a column of rewards. Gives back its mark of being the player's pass.
Node& BuildPassHead(Node& head, std::string_view icon, std::string_view term) {
    kit::Surface(head, "kit/rounded", kShade);
    kit::Picture(kit::Child(head, "Icon", {140, 140}, {88, 0}, anchor::kLeft), icon);
    kit::Label(kit::Child(head, "Name", {310, 60}, {76, 52}), term, kit::kLight.Sized(40));

    // The mark is a node of its own inside the head, so the dialog can switch it without hiding
    // the icon and the name.
    Node& active = kit::Row(kit::Child(head, "Active", {310, 64}, {76, -30}), 12);
    kit::Picture(kit::Child(active, "Check", {56, 56}), "icons/check_badge");
    kit::Label(active.AddChild("Label"), "seasons/pass_active", kit::kTag.Sized(36).Colored(kit::kLilac));
    return active;
}

void BuildPasses(SeasonsDialog& dialog, Node& band) {
    // At 259 from the middle, a head 498 wide spans from 10 to 508. That leaves a gap of 20
    // between the two and a total width of 1016, the same as the header's.
    constexpr Vec2 kSize{498, kPassesHeight};
    Node& free = kit::Child(band, "FreePass", kSize, {-259, 0});
    dialog.freePassActiveObj = &BuildPassHead(free, "icons/free_pass", "seasons/free_pass");

    Node& golden = kit::Child(band, "GoldenPass", kSize, {259, 0});
    golden.Add<TooltipAnchor>(TooltipTarget::SeasonGoldenPass);
    dialog.goldenPassActiveObj = &BuildPassHead(golden, "icons/golden_pass", "seasons/golden_pass");
    // Takes nearly the same place as the golden head's active mark. UpdateContent shows one or the
    // other, depending on whether the pass is owned.
    dialog.goldenPassBtn = &kit::ShiningButton(kit::Child(golden, "Buy", {300, 96}, {76, -32}),
                                               {.term = "seasons/buy", .tone = kit::Tone::Gold});
}

}  // namespace

SeasonsDialog& BuildSeasonsDialog(Node& root) {
    auto& dialog = root.Add<SeasonsDialog>();
    // Has to come before the paper is added, which needs the dialog's canvasGroup.
    Node& page = kit::DialogShell(dialog);
    // On the root, beside the dialog, which sees it only as a TimerBehaviour and starts and stops
    // it.
    dialog.timerComponent = &root.Add<ActualTimerComponent>();

    // The page covers the backdrop, also beside the play column.
    Node& paper = dialog.canvasGroup->GetNode().AddChild("Paper");
    // Moved to the second place among its siblings, above the first and below the rest, so that it
    // does not cover the page.
    paper.SetSiblingIndex(1);
    dialog.secondarySkinImages = {
        &paper.Add<Image>().SetGradient(Gradient{Color::Hex(0x8C8CAA), kit::kWhite, 90})};
    // Lets the paper itself receive taps that miss the controls.
    paper.Get<Image>()->SetRaycastTarget(true);

    dialog.scrollRect =
        &ScrollView::Build(page.AddChild("Stages").Fill({0, kPassesTop + kPassesHeight + 12, 0, 0}));
    Node& content = dialog.scrollRect->Content();
    content.Add<ColumnLayout>(StackStyle{.padding = {0, 0, 0, 40}, .alignment = anchor::kTop});
    // The height follows the rows, whose number is known only when the dialog is shown, so the
    // scrolling range fits any count.
    content.Add<SizeFitter>(FitAxes::Height);
    // These are functions and not finished rows: each Instantiate in MakeRows runs one on a fresh
    // node.
    dialog.seasonStateFirstPref = BuildFirstStage;
    dialog.seasonStatePref = BuildStage;
    dialog.seasonStateLastPref = BuildLastStage;

    // The offset is that of the header's centre: 32 + 350 / 2 = 207 below the top puts its upper
    // edge at the margin.
    BuildHeader(dialog, kit::Child(page, "Header", {1016, kHeaderHeight}, {0, -kMargin - kHeaderHeight / 2},
                                   anchor::kTop));
    BuildPasses(dialog, page.AddChild("Passes").DockTop(kPassesTop, kPassesHeight));
    return dialog;
}

}  // namespace qv::seasons
