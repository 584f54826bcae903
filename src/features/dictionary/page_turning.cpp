/*
 * Holds what the dictionary's views share for turning pages: access to the swipe signal and the
 * animation that slides a new text in.
 */
#include "features/dictionary/page_turning.h"

#include "core/registry/services.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace qv::dictionary {

Signal<const SwipeData&>* Swipes() {
    const IInputManager* input = Services::Get<IInputManager>();
    auto* touch = input ? dynamic_cast<IMobileInputHandle*>(input->InputHandle()) : nullptr;
    return touch ? &touch->OnSwipe : nullptr;
}

void SlidePageIn(ScrollView& page, bool isForward) {
    constexpr float kDistance = 140;
    constexpr float kSeconds = 0.22f;
    Node& content = page.Content();
    auto& group = content.GetOrAdd<CanvasGroup>();
    // A quick second turn would otherwise leave two tweens moving the same content.
    tween::KillAll(group);

    // Only sideways: the height is the scroll view's.
    tween::Number(group, 1, 0, kSeconds,
                  [&content, &group, from = isForward ? kDistance : -kDistance](float left) {
                      // `left` runs from 1 to 0; halfway through a forward turn the text is 70 to
                      // the right at half alpha.
                      content.SetAnchoredPosition({from * left, content.AnchoredPosition().y});
                      group.SetAlpha(1 - left);
                  });
}

}  // namespace qv::dictionary
