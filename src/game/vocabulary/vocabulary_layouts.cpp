/*
 * Builds the node trees of the bonus word bank and its dialog, and stores the parts in the public
 * fields through which the components reach them. The dialog is put together from three lines,
 * each filled by a helper, with the buttons below. The word builders are not run here: they are
 * stored as templates, and the dialog's Set picks one whenever it needs a new row.
 */
#include "game/vocabulary/vocabulary_layouts.h"

#include "core/view/tooltip_anchor.h"
#include "engine/layout/grid_layout.h"
#include "engine/layout/size_fitter.h"
#include "game/buttons/button_component.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::game {

namespace {

constexpr Vec2 kWordSize{376, 104};
const kit::Font kWordFont = kit::kHeading.Sized(46).UpperCase();

// Has a button as the other kind does, but an invisible one, because a tap has nothing to open
// without a dictionary.
WordComponent& BuildSilentWord(Node& root) {
    auto& word = root.Add<WordComponent>();
    kit::Card(root, kit::kCardRaised);
    kit::ValueLabel(root.AddChild("Text").Fill(Edges::Symmetric(20, 8)), kWordFont);
    word.wordBtn = &kit::InvisibleButton(root);
    return word;
}

WordComponent& BuildDefinedWord(Node& root) {
    auto& word = root.Add<WordComponent>();
    kit::Card(root, kit::kCardRaised);
    // The right inset of 76 keeps long words off the book, which is 44 wide and centred 48 from
    // the edge, so it reaches 70.
    kit::ValueLabel(root.AddChild("Text").Fill({20, 8, 76, 8}), kWordFont);
    Node& book = kit::Child(root, "Book", {44, 44}, {-48, 0}, anchor::kRight);
    kit::Picture(book, "icons/book", kit::kViolet);
    kit::Pulse(book);
    word.wordBtn = &kit::Pressable(root);
    return word;
}

void AddSummary(VocabularyDialog& dialog, Node& line) {
    kit::Picture(kit::Child(line, "Picture", {190, 190}, {105, 0}, anchor::kLeft), "icons/bonus_words");
    // Starts at 236 to clear the picture, which is centred at 105 and ends at 200.
    dialog.rateTf = &kit::Label(line.AddChild("Rate").Fill({236, 0, 0, 0}), "level/bonus_rate",
                                kit::kBody.Sized(40).Aligned(TextAlign::Left));
}

void AddList(VocabularyDialog& dialog, Node& line) {
    kit::Card(line);
    dialog.scrollRect = &ScrollView::Build(line.AddChild("List").Fill(Edges::Symmetric(0, 6)));
    Node& content = dialog.scrollRect->Content();
    // Two columns need 2 * 376 + 18 + 2 * 12 = 794 in width. Three rows need 3 * 104 + 2 * 18 + 2
    // * 18 = 384 in height.
    content.Add<GridLayout>(GridStyle{.cellSize = kWordSize,
                                      .spacing = {18, 18},
                                      .padding = Edges::Symmetric(12, 18),
                                      .columns = 2,
                                      .alignment = anchor::kTop});
    // Lets the content grow with its rows, which gives the scroll view something to scroll.
    content.Add<SizeFitter>(FitAxes::Height);
    dialog.silentWordPref = BuildSilentWord;
    dialog.vfxWordPref = BuildDefinedWord;

    // A sibling of the list, so that the grid does not lay it out as a word. Set turns it on when
    // there are no words.
    dialog.emptyView = &line.AddChild("Empty").Fill(Edges::All(60));
    kit::Label(*dialog.emptyView, "level/bonus_empty", kit::kBody.Colored(kit::kMuted));
}

void AddReward(VocabularyDialog& dialog, Node& line) {
    kit::Row(line, 16);
    kit::Label(line.AddChild("Caption"), "level/bonus_reward", kit::kCaption.Sized(42));
    kit::Picture(kit::Child(line, "Coin", {68, 68}), "icons/coin");
    dialog.rewardTf = &kit::ValueLabel(line.AddChild("Amount"), kit::kHeading);
}

}  // namespace

VocabularyComponent& BuildVocabularyBank(Node& root, float offsetX) {
    auto& bank = root.Add<VocabularyComponent>();
    bank.offsetX = offsetX;
    // The root stays in place while the container slides and punches, so PivotPos gives a steady
    // target.
    bank.pivotTransform = &root;
    bank.collectSound = &kit::Sounds(root, {"bonus_collect"});
    bank.container = &kit::Child(root, "View", root.Size());
    bank.container->Add<TooltipAnchor>(TooltipTarget::BonusWords);

    Node& button = kit::Child(*bank.container, "Open", root.Size());
    bank.actionBtn = &kit::RoundButton<ButtonComponent>(button, "icons/bonus_words", kit::kWhite);
    // Transparent until FailAnim flashes it.
    bank.blinkImg = &kit::Picture(button.AddChild("Blink"), "kit/circle", kit::kRose.WithAlpha(0));
    bank.countTf = &kit::Badge(kit::Child(button, "Count", {58, 54}, {-14, -12}, anchor::kTopRight));
    // Hung on the root, not the container, so that the sparkles neither move with it nor go off
    // with it.
    bank.collectVfx = &kit::Sparkles(root.AddChild("Sparkles"), 150);
    return bank;
}

VocabularyDialog& BuildVocabularyDialog(Node& root) {
    auto& dialog = root.Add<VocabularyDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "level/bonus_title", .spacing = 28}).body;
    AddSummary(dialog, kit::Line(body, "Summary", 200));
    AddList(dialog, kit::Line(body, "Words", 450));
    AddReward(dialog, kit::Line(body, "Reward", 76));
    dialog.okBtn = &kit::MainButton(body, "Continue", "misc/continue");
    dialog.sendBtn = &kit::TextButton(kit::Child(body, "Suggest", {700, 80}), "level/bonus_suggest",
                                      kit::kCaption.Sized(42).Colored(kit::kViolet));
    return dialog;
}

}  // namespace qv::game
