/*
 * Puts a random praise on the ribbon, plays it with sparkles through PopAndSink, then switches
 * itself off and calls back; WaitShow wraps the same path for routines.
 */
#include "game/widgets/greeting_component.h"

#include "core/util/random_util.h"
#include "core/view/text_field_behaviour.h"
#include "engine/effects/particle_system.h"
#include "game/widgets/ribbon_animation.h"

namespace qv::game {

void GreetingComponent::Show(Action callback) {
    SetActive(true);
    if (!greetings.empty()) {
        messageTf->SetText(greetings[RandomUtil::Next(static_cast<int>(greetings.size()))]).Apply({});
    }
    sparklesVfx->Play();
    PopAndSink(*container, *canvasGroup, 0).OnComplete([this, callback = std::move(callback)] {
        // Switched off before the callback, so a callback that shows the greeting again is not
        // undone.
        SetActive(false);
        Call(callback);
    });
}

Routine GreetingComponent::WaitShow() {
    co_await WaitCallback([this](Action done) { Show(std::move(done)); });
}

}  // namespace qv::game
