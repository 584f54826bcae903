/*
 * Builds the greeting from sparkles and a ribbon, where the ribbon is both the container that Show
 * scales and the group that it fades.
 */
#include "game/effects/celebration.h"
#include "game/widgets/greeting_component.h"
#include "ui/theme/kit_effects.h"

namespace qv::game {

GreetingComponent& BuildGreeting(Node& root) {
    auto& greeting = root.Add<GreetingComponent>();
    greeting.greetings = {"praise/brilliant", "praise/excellent", "praise/magnificent", "praise/splendid",
                          "praise/superb",    "praise/well_done", "praise/wonderful"};
    // A sibling of the ribbon, so the sparkles are neither scaled from 0 nor faded with it.
    greeting.sparklesVfx = &kit::Sparkles(kit::Child(root, "Sparkles", {}), 520);

    Node& ribbon = kit::Child(root, "Ribbon", kGreetingSize);
    greeting.container = &ribbon;
    greeting.canvasGroup = &ribbon.Add<CanvasGroup>();
    greeting.messageTf = &kit::Label(BuildBanner(ribbon, "celebration/banner_rose"), greeting.greetings[0],
                                     kit::kLight.Sized(76));
    return greeting;
}

}  // namespace qv::game
