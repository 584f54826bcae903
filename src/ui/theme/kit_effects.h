#pragma once

#include "engine/effects/particle_system.h"
#include "ui/effects/dot_view_component.h"
#include "ui/effects/loop_effects.h"
#include "ui/theme/kit_controls.h"

// The kit's decorations. Children draw in the order in which they are added, so add rays before the
// reward and sparkles after it.
namespace qv::kit {

// --- Loops, which run while the node is active

// Turning rays and a glow that fill the node: make it about twice the size of the reward.
ShineRadialComponent& Rays(Node& node, Color tint = kGold.WithAlpha(0.55f));

// Adds the child "Shine", a gleam that sweeps over a button or a card of fixed size, under its content.
HorizontalGlowComponent& Shine(Node& surface);

// A pill button with that gleam, which goes off while the button cannot be pressed.
ButtonComponentUi& ShiningButton(Node& node, const ButtonStyle& style);

// These move the node itself, so give them a button's picture, not the button. A floating node rests on
// its parent's pivot.
ShakeRotationLoopComponent& Wobble(Node& node);
BounceComponent& Pulse(Node& node, float strength = 0.08f);
FlyComponent& Float(Node& node, int height = 16);

// A picture that hovers before a soft glow: the head of a window's column.
Image& FloatingIllustration(Node& column, std::string_view sprite, float size = 300);

// Stars that come and go all over the node's rectangle.
ParticleSystem& Twinkles(Node& node, Color tint = kWhite);

// An indicator that turns, for a wait of unknown length.
Image& Spinner(Node& node, Color tint = kViolet);

DotViewComponent& Dot(Node& node, Color on = kGold, Color off = kLilac);

// --- Bursts, which wait for Play()

// Stars that fly about `radius` from the node's pivot.
ParticleSystem& Sparkles(Node& node, float radius = 260);

// Thrown up from the node's pivot, to fall over the whole screen.
ParticleSystem& Confetti(Node& node);

}  // namespace qv::kit
