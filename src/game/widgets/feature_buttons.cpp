/*
 * Builds up to four side buttons in two rows and shows or hides them together. A button whose
 * template is empty is not built and stays a null pointer, which Show and Hide skip, so a screen
 * can offer any subset of them. The buttons keep their own animations; this code decides just
 * their places and tooltip targets.
 */
#include "game/widgets/feature_buttons.h"

#include "core/features/leaderboard/i_leaderboard_button_component.h"
#include "core/features/quests/i_quests_button_component.h"
#include "core/features/seasons/i_seasons_icon_component.h"
#include "core/features/wonder_wheel/i_wonder_wheel_button_component.h"
#include "core/view/tooltip_anchor.h"

namespace qv::game {
namespace {

constexpr float kInset = 115;
constexpr float kRowStep = 225;

// The slot carries the position on the screen's side, and the button is centred in it. The tooltip
// anchor is added before `build` runs, so the template finds it already on the node.
template <class T>
T* BuildButton(Node& parent, std::string name, TooltipTarget target, const Template<T>& build, Vec2 side,
               Vec2 offset) {
    if (!build) return nullptr;
    // A side button slides in to its parent's pivot, so each needs a parent of its own.
    Node& slot = parent.AddChild(name + "Slot").Place(side, offset, kFeatureButtonSize);
    return &slot.Instantiate(std::move(name), [&](Node& node) -> T& {
        node.Add<TooltipAnchor>(target);
        return build(node.Place(anchor::kCenter, {}, kFeatureButtonSize));
    });
}

}  // namespace

void FeatureButtons::Show() const {
    if (wonderWheelBtn) wonderWheelBtn->Show();
    if (seasonsIconComponent) seasonsIconComponent->TryShow();
    if (questsBtn) questsBtn->Show();
    if (leaderboardButtonComponent) leaderboardButtonComponent->Show();
}

void FeatureButtons::Hide() const {
    if (wonderWheelBtn) wonderWheelBtn->Hide();
    if (seasonsIconComponent) seasonsIconComponent->Hide();
    if (questsBtn) questsBtn->Hide();
    if (leaderboardButtonComponent) leaderboardButtonComponent->Hide();
}

FeatureButtons BuildFeatureButtons(Node& parent, const FeatureButtonTemplates& templates, float top) {
    // The second row lies 225 lower: with a top of 100 it is at -125.
    const float below = top - kRowStep;
    // The values are matched to the struct by position, so their order must follow its fields and
    // not the rows on the screen. The right side uses the negated inset, since offsets count from
    // the side's anchor. A missing button leaves its place empty, and the others do not move up.
    return {
        BuildButton(parent, "WonderWheel", TooltipTarget::WonderWheel, templates.wonderWheel, anchor::kLeft,
                    {kInset, top}),
        BuildButton(parent, "Quests", TooltipTarget::Quests, templates.quests, anchor::kRight,
                    {-kInset, top}),
        BuildButton(parent, "Seasons", TooltipTarget::Seasons, templates.seasons, anchor::kRight,
                    {-kInset, below}),
        BuildButton(parent, "Leaderboard", TooltipTarget::Leaderboard, templates.leaderboard, anchor::kLeft,
                    {kInset, below}),
    };
}

}  // namespace qv::game
