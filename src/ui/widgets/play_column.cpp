/*
 * Fits its node to the stage's safe area, once on creation and again whenever the stage reports a
 * new size.
 */
#include "ui/widgets/play_column.h"

#include "engine/canvas/stage.h"
#include "engine/loop/engine.h"

namespace qv {

void PlayColumn::OnCreate() {
    BaseBehaviour::OnCreate();
    Engine::Current().GetStage().OnResized.Add(this, &PlayColumn::Fit);
    Fit();
}

void PlayColumn::Fit() {
    const Rect area = Engine::Current().GetStage().SafeArea();
    GetNode().Place(anchor::kCenter, area.Center(), area.size);
}

}  // namespace qv
