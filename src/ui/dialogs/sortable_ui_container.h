#pragma once

#include "core/view/sortable_ui_behaviour.h"

namespace qv {

class Canvas;

enum class SortingLayer { Game, Dialogs, Notifications, TransitionScreen, Alerts };

// Keeps its canvas in one layer's band of drawing orders. The enabled containers of a layer are numbered
// upwards in steps of 2, the one enabled last on top, which leaves room for the coins counter in between.
class SortableUiContainer final : public SortableUiBehaviour {
public:
    SortableUiContainer(Canvas& canvas, SortingLayer layer) : _canvas(&canvas), _layer(layer) {}

    bool IsActive() const override { return IsObjectActive(); }
    int SortingOrder() const override;
    void SetSortingOrder(int order);

private:
    void OnEnable() override;
    void OnDisable() override;

    Canvas* _canvas;
    SortingLayer _layer;
};

}  // namespace qv
