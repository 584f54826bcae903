#pragma once

#include "core/components/container_component.h"
#include "core/registry/services.h"
#include "engine/tween/tween.h"

namespace qv {
class CanvasGroup;
class IGameData;
class IPlayerDataController;
class ITextFieldComponent;
}  // namespace qv

namespace qv::game {

// The line under the level's title: about what share of players solve this level.
class ILevelStatsComponent : public virtual IBaseBehaviour {
public:
    // Does nothing while the statistics are switched off, and hides the line on a level that has no figure.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class LevelStatsComponent final : public ContainerComponent, public ILevelStatsComponent {
public:
    void Show() override;
    void Hide() override;
    void ShowImmediately() override { TryShow(); }
    void HideImmediately() override { SetActive(false); }

    CanvasGroup* canvasGroup = nullptr;
    ITextFieldComponent* statsTf = nullptr;

private:
    bool TryShow();

    Service<IGameData> _gameData;
    Service<IPlayerDataController> _playerData;
    Tween _fade;
};

// A plate with one line of text, which fills the node. Any wider, and it would reach the sale badge.
inline constexpr Vec2 kLevelStatsSize{530, 52};
LevelStatsComponent& BuildLevelStats(Node& root);

}  // namespace qv::game
