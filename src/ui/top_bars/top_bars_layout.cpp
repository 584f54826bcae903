/*
 * Builds the three top bars as node trees. Each builder gets a row with zero alpha from AddBar,
 * fills it through AddButton in the order of the calls, and keeps the returned pointers in the
 * bar's public fields. AddBar has to run first, because AddButton hangs its slots on bar.row.
 */
#include "core/view/tooltip_anchor.h"
#include "engine/layout/size_fitter.h"
#include "ui/theme/kit_controls.h"
#include "ui/top_bars/top_bars.h"

namespace qv {

namespace {

template <class Bar>
Bar& AddBar(Node& root) {
    auto& bar = root.Place(anchor::kTopLeft, {38, -100}, {}).Add<Bar>();
    bar.row = &kit::Child(root, "Row", kit::kRoundButtonSize).SetPivot(anchor::kLeft);
    kit::Row(*bar.row, 18).template Add<SizeFitter>(FitAxes::Width);
    bar.canvasGroup = &bar.row->template Add<CanvasGroup>();
    bar.canvasGroup->SetAlpha(0);
    return bar;
}

// The row's child is the slot, and the button sits inside it at the same size.
ButtonBehaviour* AddButton(TopBarComponent& bar, const std::string& name, std::string_view icon) {
    Node& slot = kit::Child(*bar.row, name + "Slot", kit::kRoundButtonSize);
    return &kit::RoundButton(kit::Child(slot, name, kit::kRoundButtonSize), icon);
}

}  // namespace

TopBarOnHomeComponent& BuildTopBarOnHome(Node& root) {
    auto& bar = AddBar<TopBarOnHomeComponent>(root);
    bar.settingsBtn = AddButton(bar, "Settings", "icons/gear");
    bar.exploreBtn = AddButton(bar, "Explore", "icons/map");
    bar.skinBtn = AddButton(bar, "Skin", "icons/palette");
    return bar;
}

TopBarOnLevelComponent& BuildTopBarOnLevel(Node& root) {
    auto& bar = AddBar<TopBarOnLevelComponent>(root);
    bar.backBtn = AddButton(bar, "Back", "icons/back");
    bar.dictionaryBtn = AddButton(bar, "Dictionary", "icons/book");
    // The group goes on the slot, the button's parent, so its alpha covers the whole button. This
    // line needs dictionaryBtn to be set already.
    bar.dictCanvasGroup = &bar.dictionaryBtn->GetNode().Parent()->Add<CanvasGroup>();
    return bar;
}

TopBarOnLevelCompleteComponent& BuildTopBarOnLevelComplete(Node& root) {
    auto& bar = AddBar<TopBarOnLevelCompleteComponent>(root);
    bar.settingsBtn = AddButton(bar, "Settings", "icons/gear");
    bar.dictionaryBtn = AddButton(bar, "Dictionary", "icons/book");
    bar.feedbackBtn = AddButton(bar, "Feedback", "icons/mail");
    bar.feedbackBtn->GetNode().Add<TooltipAnchor>(TooltipTarget::Feedback);
    return bar;
}

}  // namespace qv
