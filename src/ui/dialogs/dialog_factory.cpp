/*
 * Builds dialogs from the templates in the settings, matched by interface type, and remembers
 * those it has built. A lookup drops dead cache entries, reuses a live dialog if there is one and
 * otherwise instantiates, so the cache holds one entry a type. Native dialogs come from a second
 * list and bypass the cache, so OpenDialogs does not report them.
 */
#include "ui/dialogs/dialog_factory.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "ui/buttons/ui_listener.h"

namespace qv {

void DialogFactory::OnInitializationCompleted() {
    GetNode().AddChild("UiListenerComponent").Add<UiListenerComponent>();
    SetReady();
}

Object* DialogFactory::FindDialog(TypeId type) {
    // Must come before the search, or a dead entry would match and hide the need to build a new
    // dialog.
    std::erase_if(_cache, [](const LiveDialog& entry) { return !entry.dialog; });
    if (const auto known = std::ranges::find(_cache, type, &LiveDialog::type); known != _cache.end()) {
        return known->dialog;
    }
    BaseBehaviour* dialog = Instantiate(_settings.dialogTemplates, type);
    if (dialog) _cache.push_back({type, dialog});
    return dialog;
}

IDialog* DialogFactory::GetDialogNamed(std::string_view name) {
    for (const DialogTemplate& entry : _settings.dialogTemplates) {
        // Asking by name builds the dialog if it is not alive yet.
        if (entry.type.Name() == name) return dynamic_cast<IDialog*>(FindDialog(entry.type));
    }
    return nullptr;
}

Object* DialogFactory::MakeNativeDialog(TypeId type) {
    const bool isIPhone = Platform::Current().GetDevice().Kind() == PlatformKind::Ios;
    return isIPhone ? Instantiate(_settings.nativeUI, type) : nullptr;
}

BaseBehaviour* DialogFactory::Instantiate(const std::vector<DialogTemplate>& templates, TypeId type) {
    const auto found = std::ranges::find(templates, type, &DialogTemplate::type);
    if (found == templates.end()) return nullptr;
    return &GetNode().Instantiate(std::string(type.Name().substr(1)), found->build);
}

std::vector<DialogFactory::LiveDialog> DialogFactory::OpenDialogs() const {
    std::vector<LiveDialog> open = _cache;
    // Filters a copy, so closed dialogs stay cached. What remains is non-null, which the sort
    // below relies on.
    std::erase_if(open, [](const LiveDialog& entry) {
        const auto* dialog = dynamic_cast<const IDialog*>(entry.dialog.Get());
        return !dialog || !dialog->IsOpened();
    });
    // Dialogs with equal orders keep their cache order; one without a canvas counts as 0.
    std::ranges::stable_sort(open, {}, [](const LiveDialog& entry) {
        const Canvas* canvas = entry.dialog->GetNode().GetInChildren<Canvas>();
        return canvas ? canvas->SortingOrder() : 0;
    });
    return open;
}

}  // namespace qv
