/*
 * Turns enabling and disabling into paired hooks for listeners and debug commands, and plays
 * tweens on nodes that it activates first.
 */
#include "core/components/base_behaviour.h"

#include "engine/tween/tween.h"

namespace qv {

void BaseBehaviour::OnEnable() {
    AddListeners();
    AddDebugCommand();
}

void BaseBehaviour::OnDisable() {
    RemoveListeners();
    RemoveDebugCommand();
}

// The start scale is applied before the tween is made, so it runs from there. ScaleAnim does the
// same for a routine that awaits the end.
void BaseBehaviour::DoScale(Node& node, Vec2 from, Vec2 to, float duration, Action callback) {
    tween::Scale(node.SetActive(true).SetScale(from), to, duration).OnComplete(std::move(callback));
}

Routine BaseBehaviour::ScaleAnim(Node* node, Vec2 from, Vec2 to, float duration) {
    co_await tween::Scale(node->SetActive(true).SetScale(from), to, duration);
}

void BaseBehaviour::DoPunchPosition(Node& node, Vec2 punch, float duration, int vibrato, Action callback) {
    tween::PunchPosition(node.SetActive(true), punch, duration, vibrato).OnComplete(std::move(callback));
}

}  // namespace qv
