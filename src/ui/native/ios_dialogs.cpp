/*
 * Shows native alerts on iOS on behalf of components. Show translates the component's terms, or
 * takes ready strings, and hands them to Ask, which runs the handlers of the chosen button and
 * then destroys the component's node. A component thus serves one answer. On other platforms Ask
 * returns at once, so no handler runs and the node stays.
 */
#include "ui/native/ios_dialogs.h"

#include "core/registry/type_id.h"
#include "engine/base/log.h"
#include "engine/loop/app_local.h"
#include "platform/device.h"
#include "platform/native_alert.h"
#include "platform/platform.h"
#include "ui/localization/terms.h"

namespace qv {

namespace {

template <class T>
void ReplaceInstance(T& component) {
    // One slot per component type, so a new message replaces the previous message but not an open
    // dialog.
    Handle<T>& instance = AppLocal<Handle<T>>();
    if (instance) instance->GetNode().Destroy();
    instance = &component;
    component.GetNode().SetName(std::string(TypeId::Of<T>().Name()));
}

// Runs the handlers of the button that is pressed, then destroys the component that asked.
void Ask(BaseBehaviour& asker, Alert alert, Signal<>& onOk, Signal<>& onCancel) {
    Platform& platform = Platform::Current();
    if (platform.GetDevice().Kind() != PlatformKind::Ios) return;
    platform.GetNativeAlert().Show(
        std::move(alert), [asker = Handle<BaseBehaviour>(&asker), &onOk, &onCancel](bool isOk) {
            // The answer comes through a callback, by which time the node may be gone. The signals
            // are members of the asker, so this check has to come before either reference is used.
            if (!asker) return;
            log::Catching("NativeAlert", [&] { (isOk ? onOk : onCancel).InvokeOnce(); });
            // Checked again, because a handler may have destroyed the node itself.
            if (asker) asker->GetNode().Destroy();
        });
}

}  // namespace

void IOSMessageComponent::OnCreate() {
    NativeUiBehaviour::OnCreate();
    ReplaceInstance(*this);
}

void IOSMessageComponent::Show() {
    const Terms& terms = Terms::Current();
    // The fields hold terms, not text, so the language at the time of showing counts.
    Show(terms.Translate(title), terms.Translate(message), terms.Translate(ok));
}

// However a message is dismissed, it has been read.
void IOSMessageComponent::Show(const std::string& titleStr, const std::string& messageStr,
                               const std::string& okStr) {
    Ask(*this, {titleStr, messageStr, okStr, ""}, OnOk, OnOk);
}

void IOSDialogComponent::OnCreate() {
    NativeUiBehaviour::OnCreate();
    ReplaceInstance(*this);
}

void IOSDialogComponent::Show() {
    const Terms& terms = Terms::Current();
    Show(terms.Translate(title), terms.Translate(message), terms.Translate(ok), terms.Translate(cancel));
}

void IOSDialogComponent::Show(const std::string& titleStr, const std::string& messageStr,
                              const std::string& okStr, const std::string& cancelStr) {
    // Unlike a message, a dialog keeps its two answers apart.
    Ask(*this, {titleStr, messageStr, okStr, cancelStr}, OnOk, OnCancel);
}

IOSMessageComponent& BuildNativeMessage(Node& root) {
    auto& component = root.Add<IOSMessageComponent>();
    // Only the keys are set here; nothing appears until Show is called.
    component.title = "system/purchases_off_title";
    component.message = "system/purchases_off_message";
    return component;
}

}  // namespace qv
