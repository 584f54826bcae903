/*
 * Builds the node tree of the explore dialog and wires the created widgets into component
 * pointers. BuildExploreDialog makes the window, the scroll list and the closing message once, and
 * stores BuildBlock as the template for the rows. BuildBlock places two cards side by side, and
 * AddCard puts together one card from a paper, a picture and two text lines. Parts that belong to
 * a single chapter state are registered in the card's stateViews, so the builder decides no state
 * itself.
 */
#include "features/explore/explore_dialog.h"
#include "ui/theme/kit_dialog.h"

namespace qv::explore {

namespace {

using State = ExploreChapterComponent::State;

constexpr Vec2 kCardSize{448, ExploreContentComponent::kHeight};
constexpr float kCardGap = 24;
constexpr float kPictureHeight = 440;
constexpr float kPictureInset = 12;

// Creates a node under parent and registers it for one state. A state can be registered more than
// once: Active has both the halo around the card and the controls on the picture, so a search of
// stateViews must not stop at its first match.
Node& AddStateView(ExploreChapterComponent& card, Node& parent, std::string name, State state) {
    Node& view = parent.AddChild(std::move(name));
    card.stateViews.emplace_back(state, &view);
    return view;
}

void AddLockedView(ExploreChapterComponent& card, Node& picture) {
    Node& view = AddStateView(card, picture, "Locked", State::Locked);
    card.lockedImg = &view.Add<Image>(kit::kViolet);
    view.AddChild("Mist").Add<Image>("explore/mist");
    kit::Picture(kit::Child(view, "Padlock", {150, 150}), "icons/padlock");
}

void AddActiveView(ExploreChapterComponent& card, Node& picture) {
    Node& view = AddStateView(card, picture, "Active", State::Active);
    kit::PillFace(kit::Child(view, "Start", {300, 104}, {0, 146}, anchor::kBottom), {"explore/play"});
    Node& bar = kit::Child(view, "Bar", {360, 52}, {0, 50}, anchor::kBottom);
    kit::Plate(bar, 0.85f);
    card.progressImg =
        &kit::Bar(kit::Child(bar, "Track", {244, 52}, {122, 0}, anchor::kLeft), kit::Ground::Picture);
    card.progressTf =
        &kit::ValueLabel(kit::Child(bar, "Progress", {100, 48}, {-64, 0}, anchor::kRight), kit::kTag);
}

void AddPicture(ExploreChapterComponent& card, Node& picture) {
    picture.Add<Image>(kit::kLilac);
    // The landscape begins as plain white with zero alpha, so the lilac ground shows until a
    // picture is set and the alpha raised.
    card.bgImg = &picture.AddChild("Landscape").Add<Image>(kit::kWhite.WithAlpha(0)).SetFit(ImageFit::Cover);
    AddLockedView(card, picture);
    kit::Surface(picture.AddChild("Corners").Fill(Edges::All(-1)), "kit/rounded_hole");

    Node& plate = kit::Child(picture, "Number", {220, 56}, {126, -44}, anchor::kTopLeft);
    kit::Plate(plate, 0.6f);
    card.chapterTf =
        &kit::Label(plate.AddChild("Text").Fill(Edges::Symmetric(16, 2)), "misc/chapter", kit::kTag);

    Node& completed = AddStateView(card, picture, "Completed", State::Completed);
    kit::Picture(kit::Child(completed, "Check", {76, 76}, {-50, -48}, anchor::kTopRight),
                 "icons/check_badge");
    AddActiveView(card, picture);
}

ExploreChapterComponent& AddCard(Node& node) {
    auto& card = node.Add<ExploreChapterComponent>();
    // The inset of -10 makes the halo reach 10 units past the card on each side, which leaves a
    // gold rim visible around the paper.
    kit::Surface(AddStateView(card, node, "Halo", State::Active).Fill(Edges::All(-10)), "kit/rounded_large",
                 kit::kGold);
    kit::Card(node.AddChild("Paper"), kit::kCardRaised);
    AddPicture(card, node.AddChild("Picture").DockTop(kPictureInset, kPictureHeight, kPictureInset));
    card.titleTf = &kit::Label(node.AddChild("Title").DockBottom(64, 56, 22), "explore/untitled",
                               kit::kHeading.Sized(38));
    card.levelsTf = &kit::Label(node.AddChild("Levels").DockBottom(22, 44, 16), "explore/levels",
                                kit::kCaption.Sized(32));

    auto& button = kit::Pressable(node);
    button.scaleValue = 0.03f;
    card.actionBtn = &button;
    return card;
}

ExploreContentComponent& BuildBlock(Node& root) {
    auto& block = root.Add<ExploreContentComponent>();
    // The block is as wide as its two cards and the gap between them: 2 * 448 + 24 = 920.
    root.Place(anchor::kTop, {}, {2 * kCardSize.x + kCardGap, kCardSize.y});
    // The cards hang under a node of their own that starts switched off, so a row keeps its height
    // in the list while its contents are inactive.
    block.cards = &root.AddChild("Cards").SetActive(false);
    for (const float side : {-0.5f, 0.5f}) {
        // The centres lie at -236 and 236, half of 448 + 24 to either side. The cards then span
        // -460 to -12 and 12 to 460, which leaves the gap of 24 in the middle.
        Node& card = kit::Child(*block.cards, "Chapter", kCardSize, {side * (kCardSize.x + kCardGap), 0});
        block.exploreChapterComponents.push_back(&AddCard(card));
    }
    return block;
}

Node& AddClosingMessage(Node& list) {
    Node& message = kit::Line(list, "End", 300);
    kit::Picture(kit::Child(message, "Picture", {160, 160}, {0, -100}, anchor::kTop), "icons/explore");
    kit::Label(message.AddChild("Message").DockBottom(10, 100, 30), "explore/end",
               kit::kBody.Colored(kit::kMuted));
    return message;
}

}  // namespace

ExploreDialog& BuildExploreDialog(Node& root) {
    constexpr float kWidth = 1010;
    auto& dialog = root.Add<ExploreDialog>();
    const kit::Window window =
        kit::DialogWindow(dialog, {.title = "explore/title", .width = kWidth, .height = 1560});

    // As tall as the screen allows, under the coins counter.
    window.frame->SetAnchors(anchor::kBottom, anchor::kTop).SetOffsets({-kWidth / 2, 50}, {kWidth / 2, -240});
    window.closeButton->GetNode().SetAnchoredPosition({-42, -22});
    window.body->Fill({24, 96, 24, 36});

    dialog.scrollRect = &kit::ScrollList(*window.body, ExploreDialog::kRowSpacing);
    // The group sits on the body that also holds the list, so one alpha covers the whole list and
    // leaves the window's frame alone.
    dialog.scrollCanvasGroup = &window.body->Add<CanvasGroup>();
    dialog.messageTr = &AddClosingMessage(dialog.scrollRect->Content());
    // The function is stored here, not called, so the dialog starts with no blocks.
    dialog.contentComponentPref = BuildBlock;
    return dialog;
}

}  // namespace qv::explore
