#pragma once

#include "engine/base/math.h"

// Where things sit on the level screen and in the tutorial, inside a kit::SafeArea. The wheel and what
// stands around it keep to the bottom; the grid takes whatever height is left.
namespace qv::game::geometry {

// For Node::Fill.
inline constexpr Edges kGridMargins{.left = 36, .top = 215, .right = 36, .bottom = 890};

// Centres, from anchor::kBottom.
inline constexpr Vec2 kPreviewCenter{0, 815};
// Lower than the preview, so that the ribbon clears the grid's lowest row as it pops up past its size.
inline constexpr Vec2 kGreetingCenter{0, 780};
inline constexpr Vec2 kWheelCenter{0, 415};
inline constexpr Vec2 kLeftUpperButton{-440, 690};  // the wheel's own shuffle button
inline constexpr Vec2 kLeftMiddleButton{-440, 480};
inline constexpr Vec2 kLeftLowerButton{-440, 140};
inline constexpr Vec2 kRightUpperButton{440, 690};
inline constexpr Vec2 kRightMiddleButton{440, 480};
inline constexpr Vec2 kRightLowerButton{440, 140};

inline constexpr float kPreviewHeight = 100;
inline constexpr float kWheelDiameter = 640;
inline constexpr Vec2 kSideButtonSize{132, 132};

}  // namespace qv::game::geometry
