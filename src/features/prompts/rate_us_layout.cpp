/*
 * Builds the rating dialog: an illustration, two texts, a row of stars and the button. Each star
 * gets its own pitch, so tapping along the row plays rising notes.
 */
#include "features/prompts/rate_us_dialog.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::prompts {

namespace {

constexpr float kStarSize = 140;

// One for each star: the scale that the music keeps to.
constexpr float kStarSemitones[] = {0, 2, 4, 7, 9};

RateStarComponent& AddStar(Node& row, float semitones) {
    // The row's child count gives the names, from Star1 to Star5.
    Node& node = kit::Child(row, "Star" + std::to_string(row.ChildCount() + 1), Vec2::All(kStarSize));
    auto& star = node.Add<RateStarComponent>();
    kit::Picture(node, "icons/star_empty");
    // The lit picture sits on a child node over the empty star, so switching that child off shows
    // the empty one again.
    star.highlightedState = &kit::Picture(node.AddChild("Lit"), "icons/star").GetNode();
    star.buttonComponent = &kit::Pressable(node, "star");
    // Twelve semitones double the pitch: 0 gives 1, and 9 gives about 1.68. The node must already
    // have a sound component with at least one sound, as front() is not checked.
    node.Get<SoundComponent>()->sounds.front().pitch = std::exp2(semitones / 12);
    return star;
}

}  // namespace

RateUsDialog& BuildRateUsDialog(Node& root) {
    auto& dialog = root.Add<RateUsDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "rate_us/title"}).body;
    kit::FloatingIllustration(body, "icons/rate_us");
    kit::Paragraph(body, "Question", "rate_us/question", kit::kHeading);
    kit::Paragraph(body, "Message", "rate_us/message", kit::kBody.Sized(40).Colored(kit::kMuted));

    Node& row = kit::Row(kit::Line(body, "Stars", kStarSize + 30), 16);
    // The length of kStarSemitones sets the number of stars. Changing it shifts the top rating,
    // while the limit in IsHighRate stays where it is.
    for (const float semitones : kStarSemitones) dialog.starComponents.push_back(&AddStar(row, semitones));
    dialog.rateBtn = &kit::MainButton(body, "Rate", "rate_us/rate");
    return dialog;
}

}  // namespace qv::prompts
