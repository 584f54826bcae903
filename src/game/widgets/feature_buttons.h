#pragma once

#include "engine/scene/node.h"

namespace qv {
class ILeaderboardButtonComponent;
class IQuestsButtonComponent;
class ISeasonsIconComponent;
class IWonderWheelButtonComponent;
}  // namespace qv

namespace qv::game {

// The features' round buttons at the sides of a screen. An empty template leaves its button out.
struct FeatureButtonTemplates {
    Template<IWonderWheelButtonComponent> wonderWheel;
    Template<IQuestsButtonComponent> quests;
    Template<ISeasonsIconComponent> seasons;
    Template<ILeaderboardButtonComponent> leaderboard;
};

// Any of them may be null. Each decides for itself whether it has anything to show.
struct FeatureButtons {
    void Show() const;
    void Hide() const;

    IWonderWheelButtonComponent* wonderWheelBtn = nullptr;
    IQuestsButtonComponent* questsBtn = nullptr;
    ISeasonsIconComponent* seasonsIconComponent = nullptr;
    ILeaderboardButtonComponent* leaderboardButtonComponent = nullptr;
};

// Wheel over leaderboard at the parent's left edge, quests over seasons at its right. `top` is the height
// of the upper pair above the parent's middle.
inline constexpr Vec2 kFeatureButtonSize{150, 150};
FeatureButtons BuildFeatureButtons(Node& parent, const FeatureButtonTemplates& templates, float top);

}  // namespace qv::game
