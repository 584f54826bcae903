#pragma once

#include "engine/effects/particle_system.h"
#include "engine/scene/node.h"

// What a win looks like: the particles and ornaments of the greeting, the score, gifts and the
// level-complete screen.
namespace qv::game {

ParticleSettings HeartWaves();
ParticleSettings RisingHearts();
ParticleSettings BarSparks();
ParticleSettings StarFountain();

// Slowly turning rays with a glow and twinkling stars, to go behind a prize. The node needs a fixed size.
void BuildHalo(Node& node);

// Draws a banner with folded tails and gives the node on its face, for the text.
Node& BuildBanner(Node& node, std::string_view sprite);

}  // namespace qv::game
