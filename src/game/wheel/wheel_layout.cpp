/*
 * Builds the node tree of the wheel and fills in the pointers that WheelComponent and its letters
 * work through. BuildBareWheel makes the parts common to both public builders, which then differ
 * in where the preview comes from and whether the shuffle tooltip is heeded. Groups of letters are
 * not built here at once: the wheel gets a factory and calls it when it first needs a given number
 * of letters. Sizes within a group come from RingOf. Siblings that should lie on top are added
 * later.
 */
#include "game/wheel/wheel_layout.h"

#include <fmt/format.h>

#include "core/view/tooltip_anchor.h"
#include "engine/canvas/hit_area.h"
#include "engine/layout/size_fitter.h"
#include "engine/layout/stack_layout.h"
#include "game/effects/accent_tint.h"
#include "game/play_geometry.h"
#include "game/wheel/word_preview_component.h"
#include "ui/anim/anim_component.h"
#include "ui/theme/kit_controls.h"

namespace qv::game {

namespace {

class WheelAnim final : public ScaleAnimBehaviour {
    Tween DoShow() override {
        return tween::Scale(GetNode().SetScale(0.3f), 1, 0.35f).SetEase(Ease::OutBack);
    }
    Tween DoHide() override { return tween::Scale(GetNode(), 0, 0.25f).SetEase(Ease::InBack); }
    Tween DoPunch() override { return Punch(GetNode(), 0.05f); }
};

// The measures of a ring of letters. All but the first are those of one letter.
struct Ring {
    float radius;
    float discRadius;
    float touchRadius;
};

// The disc radius follows from two conditions: it is `share` times the ring's radius, and both
// together fill the room. With a room of 275 and six letters, the step is 60 degrees and the share
// 0.375, so the disc gets 275 * 0.375 / 1.375 = 75 and the ring 200. The clearance is then 100 and
// the touch radius the smaller of 86.25 and 78, which is 78.
Ring RingOf(int count) {
    constexpr float kRim = 22;
    constexpr float kLargestDisc = 88;
    const float room = geometry::kWheelDiameter / 2 - kRim;
    // Fewer than four letters are measured as four. A single one would otherwise have a step of
    // 360 degrees, whose half has a sine of zero, and so a disc of no size.
    const float step = Radians(360.0f / static_cast<float>(std::max(count, 4)));

    // Neighbouring discs take three quarters of the distance between them.
    const float share = 0.75f * std::sin(step / 2);
    const float discRadius = std::min(kLargestDisc, room * share / (1 + share));
    const float radius = room - discRadius - (count <= 4 ? 18 : 0);

    // A straight stroke comes nearest to a third letter when it joins that letter's two neighbours.
    const float clearance = radius * (1 - std::cos(step));
    return {radius, discRadius, std::min(discRadius * 1.15f, clearance * 0.78f)};
}

Node& AddLine(Node& parent, float opacity) {
    constexpr float kWidth = 32;
    Node& line = kit::Child(parent, "Line", {kWidth, 0}).SetPivot(anchor::kBottom).SetActive(false);
    // The negative inset carries the stroke half a width past both ends of the line, to cover the
    // joints: a span of 100 is drawn 132 long.
    Node& stroke = line.AddChild("Stroke").Fill(Edges::Symmetric(0, -kWidth / 2));
    stroke.Add<AccentTint>(stroke.Add<Image>("level/line", kit::kWhite.WithAlpha(opacity)));
    return line;
}

SelectLetterComponent& BuildLetter(Node& root, const Ring& ring, Node& lines) {
    auto& letter = root.Add<SelectLetterComponent>();
    // The padding turns negative on a crowded ring. With eight letters in a room of 275 the disc
    // has about 61 and the touch radius about 49, so the rim of a disc does not react and a stroke
    // can pass it.
    root.Add<HitArea>(HitShape{.isCircle = true, .padding = Edges::All(ring.touchRadius - ring.discRadius)});
    // Added before the path's own line, so that a drawn path covers the hint.
    letter.hintLineTr = &AddLine(lines, 0.3f);
    letter.lineTr = &AddLine(lines, 1);

    letter.disc = &root.AddChild("Disc");
    AccentSurface(*letter.disc, "level/letter_disc");

    auto& label = kit::ValueLabel(
        root.AddChild("Glyph"),
        {.size = std::round(ring.discRadius * 1.36f), .weight = FontWeight::ExtraBold, .isUpperCase = true});
    letter.letterTf = &label;
    letter.glyph = label.textField;
    return letter;
}

LetterGroupComponent& BuildLetterGroup(Node& root, int count) {
    auto& group = root.Add<LetterGroupComponent>();
    // The lines share one node, added ahead of the letters, so that no line crosses the face of a
    // neighbour.
    Node& lines = root.AddChild("Lines");
    const Ring ring = RingOf(count);
    for (int i = 0; i < count; ++i) {
        // The letters run clockwise from the top: four of them stand at 90, 0, -90 and -180
        // degrees. Each place is stored at the same index as its letter, as
        // LetterGroupComponent::ToDefault expects.
        const Vec2 place =
            Direction(90 - 360.0f * static_cast<float>(i) / static_cast<float>(count)) * ring.radius;
        Node& node = kit::Child(root, fmt::format("Letter{}", i), Vec2::All(ring.discRadius * 2), place);
        group.letterComponents.push_back(&BuildLetter(node, ring, lines));
        group.defaultPositions.push_back(place);
    }
    return group;
}

WordPreviewComponent& BuildWordPreview(Node& root) {
    auto& preview = root.Add<WordPreviewComponent>();
    preview.selectionSoundsUp = &AddLetterNotes(root, "letter_up");
    preview.selectionSoundsDown = &AddLetterNotes(root, "letter_down");

    Node& pill = kit::Child(root, "Pill", Vec2::All(geometry::kPreviewHeight));
    pill.Add<RowLayout>(StackStyle{.padding = {46, 0, 46, 6}});
    pill.Add<SizeFitter>(FitAxes::Width);
    preview.pivotTr = &pill;
    AccentSurface(pill, "level/word_plate");
    preview.failImg = &kit::Surface(pill, "level/word_plate", Color::Hex(0x8F89B0, 0));
    preview.wordTf = &kit::ValueLabel(pill.AddChild("Word"), kit::kLight.Sized(66).UpperCase());
    return preview;
}

CanvasGroup& BuildHand(Node& disc) {
    constexpr Vec2 kSize{200, 250};
    // The fingertip lies 70 from the left and 14 from the top of the picture, which as a pivot is
    // (0.35, 0.944).
    constexpr Vec2 kFingertip{70 / kSize.x, 1 - 14 / kSize.y};
    Node& hand = kit::Child(disc, "Hand", kSize).SetPivot(kFingertip).SetRotation(22).SetActive(false);

    // A little below the letter's middle, which leaves the letter to be read.
    kit::Picture(hand.AddChild("Picture").SetAnchoredPosition({0, -22}), "kit/hand");
    return hand.Add<CanvasGroup>();
}

// Leaves wordPreviewComponent null. The caller must set it before Init, which clears the preview.
WheelComponent& BuildBareWheel(Node& root) {
    root.Place(anchor::kBottom, geometry::kWheelCenter, Vec2::All(geometry::kWheelDiameter));
    auto& wheel = root.Add<WheelComponent>();
    wheel.soundComponent = &kit::Sounds(root, {"shuffle"});
    wheel.container = &root.AddChild("View").SetActive(false);
    wheel.canvasGroup = &wheel.container->Add<CanvasGroup>();

    Node& shuffle = kit::Child(*wheel.container, "Shuffle", geometry::kSideButtonSize,
                               geometry::kLeftUpperButton - geometry::kWheelCenter);
    wheel.shuffleBtn = &kit::RoundButton(shuffle, "icons/shuffle");
    shuffle.Add<TooltipAnchor>(TooltipTarget::Shuffle);

    Node& disc = wheel.container->AddChild("Ring");
    kit::Surface(disc, "level/wheel");
    // The animation sits on the ring alone, so the shuffle button and the preview keep their size
    // while it scales.
    wheel.animComponent = &disc.Add<WheelAnim>();
    wheel.makeLetterGroup = [groups = &disc.AddChild("Groups")](int count) -> LetterGroupComponent& {
        return groups->Instantiate(fmt::format("Of{}", count),
                                   [count](Node& node) -> auto& { return BuildLetterGroup(node, count); });
    };
    wheel.hand = &BuildHand(disc);
    return wheel;
}

}  // namespace

SoundCollectionBehaviour& AddLetterNotes(Node& node, std::string_view family) {
    constexpr int kNotes = 10;
    auto& notes = node.Add<SoundComponent>();
    // Note n lies at index n - 1, which is how the preview asks for it by the length of the word.
    for (int length = 1; length <= kNotes; ++length)
        notes.sounds.push_back({fmt::format("{}_{}", family, length)});
    return notes;
}

WheelComponent& BuildWheel(Node& root) {
    WheelComponent& wheel = BuildBareWheel(root);
    wheel.wordPreviewComponent =
        &BuildWordPreview(kit::Child(*wheel.container, "Preview", Vec2::All(geometry::kPreviewHeight),
                                     geometry::kPreviewCenter - geometry::kWheelCenter));
    wheel.canListenTooltip = true;
    return wheel;
}

WheelComponent& BuildWheelWithPreview(Node& root, WordPreviewBehaviour& preview) {
    WheelComponent& wheel = BuildBareWheel(root);
    wheel.wordPreviewComponent = &preview;
    return wheel;
}

}  // namespace qv::game
