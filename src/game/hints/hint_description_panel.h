#pragma once

#include "core/components/container_component.h"
#include "core/hints/hint_type.h"
#include "core/records/storage_data_provider.h"
#include "core/view/anim_behaviour.h"

namespace qv::game {

class IHintDescriptionPanel {
public:
    virtual ~IHintDescriptionPanel() = default;

    // Opens only the first time ever for its kind of hint.
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class HintDescriptionPanel final : public ContainerComponent, public IHintDescriptionPanel {
public:
    struct Model {
        HintType type = HintType::Shuffle;
        bool isWatched = false;  // never set: the entry itself says that the panel was shown
        QV_FIELDS(type, isWatched)
    };
    struct Data {
        static constexpr std::string_view kKey = "modules.game.elements.hints.view.HintDescriptionPanel+Data";

        std::vector<Model> models;
        QV_FIELDS(models)
    };

    explicit HintDescriptionPanel(HintType hintType) : type(hintType) {}

    void Show() override;
    void Hide() override;

    // Removes the stored record; what has been read stays until the next start.
    void Clear();

    const HintType type;
    AnimBehaviour* panelAnimComponent = nullptr;
};

}  // namespace qv::game
