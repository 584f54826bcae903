/*
 * Numbers the canvases of each sorting layer. Enabling a container puts it above the active ones
 * of its layer; disabling it renumbers the rest from the bottom of the band. Both work on a list
 * per layer shared through AppLocal, which holds raw pointers and so relies on OnDisable to take
 * each container out.
 */
#include "ui/dialogs/sortable_ui_container.h"

#include <algorithm>
#include <array>

#include "engine/canvas/canvas.h"
#include "engine/loop/app_local.h"

namespace qv {

namespace {

struct Band {
    int lowest;
    int highest;
};

// Indexed by SortingLayer, so the bands must stay in the order of that enum.
constexpr std::array<Band, 5> kBands{{{20, 199}, {200, 399}, {400, 599}, {600, 699}, {700, 799}}};
constexpr int kLayerOffset = 2;

using Containers = std::vector<SortableUiContainer*>;

// In the order in which they were enabled.
Containers& EnabledIn(SortingLayer layer) {
    return AppLocal<std::array<Containers, kBands.size()>>().at(static_cast<std::size_t>(layer));
}

Containers ActiveIn(SortingLayer layer) {
    Containers active = EnabledIn(layer);
    std::erase_if(active, [](const auto* container) { return !container->IsActive(); });
    return active;
}

}  // namespace

int SortableUiContainer::SortingOrder() const {
    return _canvas->SortingOrder();
}

void SortableUiContainer::SetSortingOrder(int order) {
    _canvas->SetSortingOrder(order);
    OnSortingOrderChanged.Invoke();
}

void SortableUiContainer::OnEnable() {
    SortableUiBehaviour::OnEnable();
    const Band band = kBands.at(static_cast<std::size_t>(_layer));
    // Taken before this container joins the list, so that it does not count itself.
    const Containers others = ActiveIn(_layer);
    EnabledIn(_layer).push_back(this);

    // With two others in the Dialogs layer this gives 200 + 2 * 2 = 204. If one of them already
    // stands at 210, the check below raises it to 212.
    int order = std::min(band.lowest + kLayerOffset * static_cast<int>(others.size()), band.highest);
    if (!others.empty()) {
        const int highest = std::ranges::max(others, {}, &SortableUiContainer::SortingOrder)->SortingOrder();
        if (highest >= order) order = highest + kLayerOffset;
    }
    _canvas->SetSortingOrder(order);
}

void SortableUiContainer::OnDisable() {
    SortableUiBehaviour::OnDisable();
    std::erase(EnabledIn(_layer), this);

    Containers others = ActiveIn(_layer);
    // Sorting first keeps the relative order while the gaps close: 200 and 204 become 200 and 202.
    // SetSortingOrder also tells the listeners, so a coins counter can follow.
    std::ranges::stable_sort(others, {}, &SortableUiContainer::SortingOrder);
    int order = kBands.at(static_cast<std::size_t>(_layer)).lowest;
    for (SortableUiContainer* other : others)
        other->SetSortingOrder(std::exchange(order, order + kLayerOffset));
}

}  // namespace qv
