/*
 * Builds the node trees of the feature tooltips and hands the parts to their dialogs. Each builder
 * starts with AddTooltip, because the later steps hang their nodes on the window and the "Other"
 * group that it prepares. One-page tooltips then get a callout, mostly with a bright copy of the
 * button they explain; paged ones get a callout for each page and a shade with a hole around the
 * real control.
 */
#include "ui/tooltips/tooltip_dialog_layouts.h"

#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"
#include "ui/tooltips/tooltip_callout.h"

namespace qv {

namespace {

constexpr float kBubbleWidth = 780;
constexpr Vec2 kCopySize{150, 150};
constexpr Color kLight = Color::Hex(0xFFE673);

// The terms are "tooltips/TOPIC_title" and "tooltips/TOPIC_text".
struct Tip {
    TooltipTarget target;
    // A stem, not a whole term: "shuffle" leads to "tooltips/shuffle_title" and
    // "tooltips/shuffle_text", so both must exist for a new topic.
    std::string topic;
    // Only a view, so the text has to outlive the build. The builders pass literals, which do.
    std::string_view buttonTerm;
};

template <class T>
T& AddTooltip(Node& root) {
    auto& dialog = root.Add<T>();
    Node& window = kit::DialogShell(dialog, {.showSound = "tooltip"});
    Node& other = window.Parent()->AddChild("Other");
    // The group is a sibling of the window, not its child, so what moves or fades the window's
    // node leaves the group alone. Index 0 puts it ahead of the window in sibling order.
    other.SetSiblingIndex(0);
    dialog.otherCanvasGroup = &other.Add<CanvasGroup>();
    return dialog;
}

TooltipCallout& AddCallout(Node& node, const Tip& tip) {
    auto& callout = node.Add<TooltipCallout>(tip.target);
    // The height of 0 is only a start: the fitter below takes it from the column's content, so a
    // longer translation makes the bubble taller while the width stays 780.
    Node& bubble = kit::Child(node, "Bubble", {kBubbleWidth, 0});
    // The bubble takes taps itself, so a tap on the text does not fall through to the backdrop.
    kit::Surface(bubble, "kit/tooltip").SetRaycastTarget(true);
    bubble.Add<ColumnLayout>(StackStyle{.spacing = 22, .padding = {48, 40, 48, 48}});
    bubble.Add<SizeFitter>(FitAxes::Height);
    kit::Label(kit::Line(bubble, "Title", 72), "tooltips/" + tip.topic + "_title",
               kit::kHeading.Colored(kit::kViolet));
    kit::Paragraph(bubble, "Text", "tooltips/" + tip.topic + "_text");
    callout.bubble = &bubble;

    callout.pointer = &kit::Child(node, "Pointer", {64, 40}).SetPivot(anchor::kBottom);
    kit::Picture(*callout.pointer, "kit/tooltip_pointer");
    return callout;
}

ButtonBehaviour* AddButton(const TooltipCallout& callout, const Tip& tip) {
    // Needs the bubble that AddCallout has set. Being added after the title and text, the line
    // with the button comes last in the column.
    Node& line = kit::Line(*callout.bubble, "Actions", 132);
    return &kit::Button(kit::Child(line, "Ok", {460, 120}, {0, -6}), {.term = tip.buttonTerm});
}

// --- Tooltips of one page

TooltipCallout& AddOnlyPage(FeatureTooltipDialog& dialog, const Tip& tip) {
    // The callout sits on the window's own node here, whereas a paged tooltip gives each page a
    // node and a callout of its own.
    Node& window = dialog.window->GetNode();
    TooltipCallout& callout = AddCallout(window, tip);
    callout.window = &window;
    dialog.okBtn = AddButton(callout, tip);
    return callout;
}

// A copy of a round button that shines over the backdrop. Gives back its disc.
Node& AddLitCopy(FeatureTooltipDialog& dialog, TooltipCallout& callout, std::string_view icon,
                 Color tint = kit::kWhite) {
    callout.copy = &kit::Child(dialog.otherCanvasGroup->GetNode(), "Spot", kCopySize);
    // The glow is 2.3 times the copy, 345 against 150, and is added first so that the disc follows
    // it in sibling order.
    Node& glow = kit::Child(*callout.copy, "Glow", kCopySize * 2.3f);
    kit::Picture(glow, "kit/glow", kLight.WithAlpha(0.85f));
    kit::Pulse(glow, 0.18f);

    Node& disc = kit::Child(*callout.copy, "Control", kCopySize);
    kit::RoundFace(disc, icon, tint);
    // The disc is returned, not the "Spot" node around it, so tags and badges attach to the
    // button's face. What belongs beside the glow has to go through the disc's parent.
    return disc;
}

// A tap on the copy reaches the backdrop, which closes the tooltip.
template <class T>
T& ControlTooltip(Node& root, const Tip& tip, std::string_view icon, Color tint = kit::kWhite) {
    auto& dialog = AddTooltip<T>(root);
    AddLitCopy(dialog, AddOnlyPage(dialog, tip), icon, tint);
    return dialog;
}

// The copy of a hint's button keeps the tag of its stock, which the backdrop would dim on the button.
template <class T>
T& HintTooltip(Node& root, const Tip& tip, std::string_view icon, HintType type) {
    // The factor is 150 / 132, about 1.136, and applies to the tag's size and offset alike: a
    // length of 44 on the button becomes 50 on the copy. Without it the tag would look too small
    // and sit out of place.
    constexpr float kScale = kCopySize.x / 132;  // the copy is drawn at the button's size
    auto& dialog = AddTooltip<T>(root);
    Node& disc = AddLitCopy(dialog, AddOnlyPage(dialog, tip), icon);
    dialog.hintType = type;
    dialog.countObj =
        &kit::Child(disc, "Count", kit::kSideTagSize * kScale, kit::kSideTagOffset * kScale, anchor::kBottom);
    dialog.countTf = &kit::Tag(*dialog.countObj, "misc/times_value");
    return dialog;
}

template <class T>
T& SideButtonTooltip(Node& root, const Tip& tip, std::string_view icon, float gapBelow = 22) {
    auto& dialog = AddTooltip<T>(root);
    TooltipCallout& callout = AddOnlyPage(dialog, tip);
    callout.gapBelow = gapBelow;
    // Here the disc is a button in its own right, handed to the dialog as featureBtn, unlike the
    // plain copy that ControlTooltip makes.
    dialog.featureBtn = &kit::Pressable(AddLitCopy(dialog, callout, icon));
    return dialog;
}

// --- Tooltips over another dialog, whose controls show through a hole in the shade

Node& AddShadeWithHole(Node& backdrop, std::string name) {
    // How far the shade reaches beyond the hole. It must exceed the distance from the hole to the
    // farthest screen edge, or an unshaded strip would show. A hole 200 wide gets upper and lower
    // strips of 12200.
    constexpr float kFar = 6000;
    // The same darkness as the default backdrop, whose own image AddPage turns off in favour of
    // this shade.
    const Color shade = kit::kNight.WithAlpha(DialogBackgroundComponent::kDefaultDarkness);
    // The hole starts without a size. The sides are anchored to its edges, so they follow wherever
    // it is placed and however large it becomes.
    Node& hole = kit::Child(backdrop, std::move(name), {});
    kit::Surface(hole, "kit/rounded_hole", shade);
    const auto addSide = [&](std::string side, Vec2 from, Vec2 to, Vec2 low, Vec2 high) {
        hole.AddChild(std::move(side)).SetAnchors(from, to).SetOffsets(low, high).Add<Image>(shade);
    };
    // The upper and lower strips also cover the corners, while the left and right ones are just as
    // tall as the hole. The four thus meet without overlapping; an overlap of translucent shade
    // would show as a darker patch.
    addSide("Above", anchor::kTopLeft, anchor::kTopRight, {-kFar, 0}, {kFar, kFar});
    addSide("Below", anchor::kBottomLeft, anchor::kBottomRight, {-kFar, -kFar}, {kFar, 0});
    addSide("Left", anchor::kBottomLeft, anchor::kTopLeft, {-kFar, 0}, {0, 0});
    addSide("Right", anchor::kBottomRight, anchor::kTopRight, {0, 0}, {kFar, 0});
    kit::Surface(hole.AddChild("Frame"), "kit/rounded_outline", kit::kGold);
    return hole;
}

TooltipCallout& AddPage(PagedTooltipDialog& dialog, Node& layer, const Tip& tip) {
    // Must be taken before the page is stored: an empty list gives 1, so the first page is "Page1"
    // with "Hole1".
    const std::string number = std::to_string(dialog.tipViewComponents.size() + 1);
    auto& page = layer.AddChild("Page" + number).Add<TipViewComponent>();
    dialog.tipViewComponents.push_back(&page);
    // The backdrop's full image would darken the hole too, so it gives way to the shades.
    // Repeating this for later pages changes nothing.
    dialog.backgroundComponent->fadeImg->SetEnabled(false);

    TooltipCallout& callout = AddCallout(page.GetNode(), tip);
    // The hole hangs under the backdrop, outside the page's node, so switching the page does not
    // switch the hole. The page therefore keeps it as its target.
    callout.hole = page.target = &AddShadeWithHole(dialog.backgroundComponent->GetNode(), "Hole" + number);
    page.button = AddButton(callout, tip);
    return callout;
}

}  // namespace

GameShuffleTooltipDialog& BuildShuffleTooltip(Node& root) {
    return ControlTooltip<GameShuffleTooltipDialog>(root, {TooltipTarget::Shuffle, "shuffle", "tooltips/try"},
                                                    "icons/shuffle", kit::kViolet);
}

GameRandomLetterTooltipDialog& BuildRandomLetterTooltip(Node& root) {
    return HintTooltip<GameRandomLetterTooltipDialog>(
        root, {TooltipTarget::RandomLetter, "random_letter", "tooltips/try"}, "icons/hint_bulb",
        HintType::RandomLetter);
}

GameMagnifierTooltipDialog& BuildMagnifierTooltip(Node& root) {
    return HintTooltip<GameMagnifierTooltipDialog>(root,
                                                   {TooltipTarget::Magnifier, "magnifier", "tooltips/try"},
                                                   "icons/hint_magnifier", HintType::Magnifier);
}

GameFlowerTooltipDialog& BuildFlowerTooltip(Node& root) {
    return HintTooltip<GameFlowerTooltipDialog>(root, {TooltipTarget::Flower, "flower", "tooltips/try"},
                                                "icons/hint_flower", HintType::Flower);
}

VocabularyTooltipDialog& BuildVocabularyTooltip(Node& root) {
    return ControlTooltip<VocabularyTooltipDialog>(
        root, {TooltipTarget::BonusWords, "bonus_words", "tooltips/got_it"}, "icons/bonus_words");
}

FeedbackTooltipDialog& BuildFeedbackTooltip(Node& root) {
    return ControlTooltip<FeedbackTooltipDialog>(
        root, {TooltipTarget::Feedback, "feedback", "tooltips/got_it"}, "icons/mail", kit::kViolet);
}

RemoveAdsTooltipDialog& BuildRemoveAdsTooltip(Node& root) {
    auto& dialog = AddTooltip<RemoveAdsTooltipDialog>(root);
    // No lit copy is made for this one, so callout.copy is left as it was.
    TooltipCallout& callout = AddOnlyPage(dialog, {TooltipTarget::Store, "remove_ads", "tooltips/got_it"});
    callout.gapBelow = 80;  // below the sale badge that may hang under the counter, which is lifted over it
    // The callout has already filled the column, so the picture is moved to index 0 to stand above
    // the title.
    kit::Illustration(*callout.bubble, "icons/no_ads", 180).GetNode().SetSiblingIndex(0);
    return dialog;
}

WonderWheelButtonTooltipDialog& BuildWonderWheelButtonTooltip(Node& root) {
    // The gap is 48 instead of the usual 22, as the disc carries a tag at its lower edge.
    auto& dialog = SideButtonTooltip<WonderWheelButtonTooltipDialog>(
        root, {TooltipTarget::WonderWheel, "wheel", "tooltips/open"}, "icons/prize_wheel", 48);
    Node& disc = dialog.featureBtn->GetNode();
    // The tag and the padlock are both built, and nothing here chooses between them.
    dialog.spinView = &kit::Child(disc, "Ready", {160, 48}, {0, -8}, anchor::kBottom);
    kit::Tag(*dialog.spinView, "prize_wheel/spin");
    dialog.warningView = &kit::Child(disc, "Lock", {68, 68}, {-20, 16}, anchor::kBottomRight);
    kit::Picture(*dialog.warningView, "icons/padlock");
    dialog.spinAmountTf = &kit::Badge(kit::Child(disc, "Count", {52, 52}, {-16, -16}, anchor::kTopRight));
    return dialog;
}

LeaderboardButtonTooltipDialog& BuildLeaderboardButtonTooltip(Node& root) {
    return SideButtonTooltip<LeaderboardButtonTooltipDialog>(
        root, {TooltipTarget::Leaderboard, "leaderboard", "tooltips/open"}, "icons/trophy");
}

SeasonButtonTooltipDialog& BuildSeasonButtonTooltip(Node& root) {
    auto& dialog = SideButtonTooltip<SeasonButtonTooltipDialog>(
        root, {TooltipTarget::Seasons, "seasons", "tooltips/open"}, "icons/seasons", 48);
    kit::Tag(kit::Child(dialog.featureBtn->GetNode(), "Points", {160, 48}, {0, -8}, anchor::kBottom));
    return dialog;
}

QuestsIntroTooltipDialog& BuildQuestsIntroTooltip(Node& root) {
    auto& dialog = SideButtonTooltip<QuestsIntroTooltipDialog>(
        root, {TooltipTarget::Quests, "quests", "tooltips/open"}, "icons/calendar");
    Node& disc = dialog.featureBtn->GetNode();
    dialog.todayTf = &kit::ValueLabel(kit::Child(disc, "Today", {80, 60}, {0, -15}), kit::kHeading.Sized(48));
    dialog.badgeObj = &kit::Child(disc, "Badge", {52, 52}, {-16, -16}, anchor::kTopRight);
    kit::Badge(*dialog.badgeObj).Apply(ValueParam("!"));

    // The rays go beside the disc, not inside it. At 2.4 times the copy, 360 across, they reach
    // past the glow's 345, and index 0 puts them before both glow and disc.
    dialog.vfxObj = &kit::Child(*disc.Parent(), "Rays", kCopySize * 2.4f);
    dialog.vfxObj->SetSiblingIndex(0);
    kit::Rays(*dialog.vfxObj);
    return dialog;
}

WonderWheelInfoTooltipDialog& BuildWonderWheelInfoTooltip(Node& root) {
    auto& dialog = AddTooltip<WonderWheelInfoTooltipDialog>(root);
    Node& window = dialog.window->GetNode();
    // Pages are kept in the order of these calls, so the term "tooltips/next" belongs to the
    // earlier page and the closing term to the last.
    AddPage(dialog, window, {TooltipTarget::WonderWheelDisc, "wheel_prizes", "tooltips/next"});
    AddPage(dialog, window, {TooltipTarget::WonderWheelSpin, "wheel_spin", "tooltips/got_it"});
    return dialog;
}

SeasonsInfoTooltipDialog& BuildSeasonsInfoTooltip(Node& root) {
    auto& dialog = AddTooltip<SeasonsInfoTooltipDialog>(root);
    Node& window = dialog.window->GetNode();
    Node& bubble =
        *AddPage(dialog, window, {TooltipTarget::SeasonPoints, "season_points", "tooltips/next"}).bubble;
    Node& line = kit::Line(bubble, "Sample", 96);
    // The column already holds title, text and button line as 0, 1 and 2. Index 1 puts the sample
    // between the title and the text.
    line.SetSiblingIndex(1);
    Node& points = kit::Child(line, "Points", {340, 72});
    kit::Plate(points, 1);
    kit::Picture(kit::Child(points, "Heart", {92, 92}, {24, 0}, anchor::kLeft), "icons/heart");
    dialog.pointsTf = &kit::ValueLabel(points.AddChild("Value").Fill({76, 0, 24, 0}), kit::kTag.Sized(42));

    AddPage(dialog, window, {TooltipTarget::SeasonGoldenPass, "season_pass", "tooltips/next"});
    // This page goes into the other group, so changes to the window's node, which holds the first
    // two pages, do not reach it.
    AddPage(dialog, dialog.otherCanvasGroup->GetNode(),
            {TooltipTarget::SeasonReward, "season_reward", "misc/collect"});
    return dialog;
}

}  // namespace qv
