#include "game/hints/hint_description_panel.h"

#include "engine/loop/app_local.h"

namespace qv::game {

namespace {

// One copy for all panels, or each would save its own over the others' entries.
StorageDataProvider<HintDescriptionPanel::Data>& Storage() {
    return AppLocal<StorageDataProvider<HintDescriptionPanel::Data>>();
}

}  // namespace

void HintDescriptionPanel::Show() {
    const bool wasShown = std::ranges::any_of(
        Storage()->models, [this](const Model& model) { return model.type == type && !model.isWatched; });
    SetActive(!wasShown);
    if (wasShown) return;
    panelAnimComponent->Show();
    Storage()->models.push_back({.type = type});
    Storage().Save();
}

void HintDescriptionPanel::Hide() {
    panelAnimComponent->Hide([this] { SetActive(false); });
}

void HintDescriptionPanel::Clear() {
    Storage().Clear();
}

}  // namespace qv::game
