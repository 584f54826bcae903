#include "game/home/home_layout.h"

#include "core/components/container_component.h"
#include "core/events/app_events.h"
#include "core/events/i_event_dispatcher.h"
#include "ui/theme/kit_controls.h"

namespace qv::game {

namespace {

class PlainHome final : public ContainerComponent, public IHomeScreenComponent {
public:
    void ShowOnLaunch(std::optional<ConcreteCrossword> task, float) override { Show(task); }
    void Show(std::optional<ConcreteCrossword>) override {
        _events->TriggerEvent(events::kGameScreenTriggerChanged, {{this}, ScreenTriggerType::Home});
        SetActive(true);
    }
    void Hide(Action) override {
        SetActive(false);
        _events->TriggerEvent(events::kGameShowLevelRequest, {this});
    }

private:
    Service<IEventDispatcher> _events;
};

}  // namespace

IHomeScreenComponent& BuildHomeScreen(Node& root, const FeatureButtonTemplates&) {
    auto& home = root.Add<PlainHome>();
    home.container = &root.AddChild("Container");
    kit::MainButton(*home.container, "Play", "").ClickAction.Add(&home, [&home] { home.Hide(nullptr); });
    return home;
}

}  // namespace qv::game
