/*
 * Ties an image to the active skin: the base class does the subscribing, and its subclasses choose
 * what to take from the skin, the sprite or the colour.
 */
#pragma once

#include "core/components/base_behaviour.h"
#include "core/player/i_player_data_controller.h"
#include "core/registry/services.h"
#include "engine/canvas/image.h"

namespace qv::game {

// Keeps an image in step with the active skin for as long as it is enabled.
class SkinComponent : public BaseBehaviour {
public:
    explicit SkinComponent(Image& target) : image(&target) {}

    Image* image;

protected:
    // Runs once from AddListeners with the current skin and then on each change, so an override
    // must stand being given the same skin twice.
    virtual void OnSkinChanged(const Skin& skin) = 0;

private:
    void AddListeners() override;
    void RemoveListeners() override;

    Service<IPlayerDataController> _playerDataController;
};

class SkinBgComponent final : public SkinComponent {
public:
    using SkinComponent::SkinComponent;

private:
    void OnSkinChanged(const Skin& skin) override { image->SetSprite(skin.sprite); }
};

class SkinColorComponent final : public SkinComponent {
public:
    using SkinComponent::SkinComponent;

private:
    void OnSkinChanged(const Skin& skin) override { image->SetColor(skin.color); }
};

}  // namespace qv::game
