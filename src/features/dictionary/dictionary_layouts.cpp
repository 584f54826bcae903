/*
 * Builds the node trees of the two dictionary dialogs in code and hands the parts to the dialogs'
 * and views' public pointers. The helpers make a scrolling page, a ribbon text and a tab, and the
 * two functions at the end set these into a kit window. The dialogs and views use most of these
 * pointers without a null check, so a part left out here fails at its first use.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "features/dictionary/dictionary_dialog.h"
#include "features/dictionary/word_definition_dialog.h"
#include "ui/theme/kit_dialog.h"

namespace qv::dictionary {

namespace {

constexpr std::string_view kTitleTerm = "dictionary/title";
constexpr float kFooterHeight = 112;
constexpr float kTabsHeight = 104;
constexpr float kGap = 24;

// Plain pointers into the finished tree, for the caller to copy into its own view; nothing is
// owned here.
struct Page {
    ScrollView* scroll;
    TextFieldBehaviour* text;
};

// A card on which a text scrolls, over a faint picture that keeps a short one company.
Page BuildPage(Node& card) {
    kit::Card(card);
    kit::Picture(kit::Child(card, "Emblem", {240, 240}, {-150, 140}, anchor::kBottomRight), "icons/book",
                 kit::kViolet.WithAlpha(0.1f));
    ScrollView& scroll = kit::ScrollList(card.AddChild("Scroll").Fill({28, 20, 28, 20}), 0);
    const kit::Font font = kit::kBody.Aligned(TextAlign::Left)
                               .With(&TextStyle::weight, FontWeight::Medium)
                               .With(&TextStyle::verticalAlign, VerticalAlign::Top)
                               .With(&TextStyle::minSize, 0.0f);
    return {&scroll, &kit::ValueLabel(scroll.Content().AddChild("Definition"), font)};
}

// A place on the window's ribbon, for a text that stands in for its title.
Node& OnRibbon(Node& parent, std::string name) {
    return kit::Child(parent, std::move(name), {568, 114}, {0, 1}, anchor::kTop);
}

TextFieldBehaviour& WordOnRibbon(Node& parent) {
    return kit::ValueLabel(OnRibbon(parent, "Word"), kit::kLight.UpperCase());
}

SingleWordDefinitionComponent& BuildSingleWord(Node& root, const Node& body) {
    auto& view = root.Add<SingleWordDefinitionComponent>();
    view.titleTf = &WordOnRibbon(root);
    // The page hangs under the view's root and not under the window's body, so that it is shown
    // and hidden with the view. It takes over the body's offsets to keep to the same margins.
    const Page page = BuildPage(root.AddChild("Page").SetOffsets(body.OffsetMin(), body.OffsetMax()));
    view.scrollRect = page.scroll;
    view.definitionTf = page.text;
    return view;
}

TabButton& WordTab(Node& tabs, std::string name, float from) {
    // Each tab takes 49% of the width. The second starts at 0.51 and ends at 1, which leaves a gap
    // of 2% between them.
    Node& node = tabs.AddChild(std::move(name)).SetAnchors({from, 0}, {from + 0.49f, 1});
    TabButton& tab = kit::Tab(node, kit::kValueTerm);
    tab.label->SetStyle(kit::kHeading.Sized(46).UpperCase());
    return tab;
}

CoupleWordsDefinitionComponent& BuildCoupleWords(Node& root, const Node& body) {
    auto& view = root.Add<CoupleWordsDefinitionComponent>();
    view.titleTf = &kit::Label(OnRibbon(root, "Title"), kTitleTerm, kit::kLight);

    Node& inside = root.AddChild("Inside").SetOffsets(body.OffsetMin(), body.OffsetMax());
    Node& tabs = inside.AddChild("Tabs").DockTop(0, kTabsHeight);
    view.word01Btn = &WordTab(tabs, "First", 0);
    view.word02Btn = &WordTab(tabs, "Second", 0.51f);
    // The page starts below the tabs: 104 for their height and 24 for the gap make 128 from the
    // top.
    const Page page = BuildPage(inside.AddChild("Page").Fill({.top = kTabsHeight + kGap}));
    view.scrollRect = page.scroll;
    view.definitionTf = page.text;
    return view;
}

}  // namespace

DictionaryDialog& BuildDictionaryDialog(Node& root) {
    auto& dialog = root.Add<DictionaryDialog>();
    const kit::Window window = kit::DialogWindow(dialog, {.title = kTitleTerm, .height = 1200});
    dialog.titleTf = window.title;
    // The word lies on the same ribbon as the window's title. UpdateView switches one off whenever
    // it switches the other on, so the two don't overlap.
    dialog.wordTf = &WordOnRibbon(*window.frame);

    // The page stops 136 above the bottom of the body, 112 for the footer and 24 for the gap.
    const Page page = BuildPage(window.body->AddChild("Page").Fill({.bottom = kFooterHeight + kGap}));
    dialog.scrollRect = page.scroll;
    dialog.definitionTf = page.text;

    Node& footer = window.body->AddChild("Footer").DockBottom(-12, kFooterHeight);
    dialog.footerObj = &footer;
    dialog.pageTf = &kit::ValueLabel(kit::Child(footer, "Number", {260, 80}), kit::kHeading.Sized(50));
    const Vec2 arrowSize = Vec2::All(kFooterHeight);
    dialog.prevBtn = &kit::RoundButton(kit::Child(footer, "Previous", arrowSize, {-220, 0}), "icons/back");
    dialog.nextBtn = &kit::RoundButton(kit::Child(footer, "Next", arrowSize, {220, 0}), "icons/forward");
    return dialog;
}

WordDefinitionDialog& BuildWordDefinitionDialog(Node& root) {
    auto& dialog = root.Add<WordDefinitionDialog>();
    const kit::Window window = kit::DialogWindow(dialog, {.title = "misc/empty", .height = 1040});
    // Both views are made up front over the same area of the window, and the dialog's Set hides
    // one and shows the other.
    dialog.singleWordComponent = &BuildSingleWord(window.frame->AddChild("OneWord"), *window.body);
    dialog.coupleWordsComponent = &BuildCoupleWords(window.frame->AddChild("TwoWords"), *window.body);

    // Over the level the backdrop is a light one, through which the grid can still be read.
    dialog.otherBackgroundComponent = dialog.backgroundComponent;
    // The veil has a canvas group of its own, so that its alpha thins this backdrop alone and not
    // the rest of the dialog.
    Node& veil = dialog.canvasGroup->GetNode().AddChild("Veil");
    veil.SetSiblingIndex(0);
    veil.Add<CanvasGroup>().SetAlpha(0.75f);
    // The light backdrop must be the one in use at the start, because the dialog's
    // `_isVocabularyInstance` starts as false and UseBackdrop swaps the two only when that flag
    // changes.
    dialog.backgroundComponent = &kit::Backdrop(veil.AddChild("Backdrop"));
    return dialog;
}

}  // namespace qv::dictionary
