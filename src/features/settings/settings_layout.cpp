/*
 * Lays out the settings dialog from top to bottom: switches, two action buttons, links and the
 * version line, with an await overlay apart from them. BuildSettingsDialog makes the window first
 * and then hands each new control to the dialog as a pointer. The helpers keep the controls of one
 * kind alike, so a change of size or style is made in one place.
 */
#include "features/settings/settings_dialog.h"
#include "ui/theme/kit_dialog.h"

namespace qv::settings {

namespace {

ToggleComponent& AddSwitch(Node& column, std::string name, std::string_view icon, std::string_view term) {
    Node& row = kit::Line(column, std::move(name), 136);
    kit::Card(row);
    kit::Picture(kit::Child(row, "Icon", {76, 76}, {76, 0}, anchor::kLeft), icon, kit::kViolet);
    // The label is inset by 144 on the icon's side and by 220 on the toggle's, which keeps its
    // text clear of both.
    kit::Label(row.AddChild("Label").Fill({144, 0, 220, 0}), term,
               kit::kHeading.Sized(50).Aligned(TextAlign::Left));
    return kit::Toggle(kit::Child(row, "Toggle", kit::kToggleSize, {-112, 0}, anchor::kRight));
}

ButtonBehaviour& AddAction(Node& column, std::string name, const kit::ButtonStyle& style) {
    return kit::Button(kit::Child(column, std::move(name), {760, 124}), style);
}

ButtonBehaviour& AddLink(Node& column, std::string name, std::string_view term) {
    return kit::TextButton(kit::Line(column, std::move(name), 90), term,
                           kit::kCaption.Sized(40).Colored(kit::kViolet));
}

}  // namespace

SettingsDialog& BuildSettingsDialog(Node& root) {
    auto& dialog = root.Add<SettingsDialog>();
    Node& body = *kit::DialogWindow(dialog, {.title = "settings/title", .spacing = 28}).body;

    // The switches get a column of their own, so that they stand closer together, at 16, than the
    // 28 between the parts of the body.
    Node& switches = kit::Column(body.AddChild("Switches"), 16);
    dialog.musicTgl = &AddSwitch(switches, "Music", "icons/music", "settings/music");
    dialog.soundTgl = &AddSwitch(switches, "Sounds", "icons/sound", "settings/sounds");
    dialog.vibrationTgl = &AddSwitch(switches, "Vibration", "icons/vibration", "settings/vibration");

    dialog.feedbackBtn = &AddAction(body, "Feedback", {"settings/feedback", kit::Tone::Violet, "icons/mail"});
    dialog.restoreBtn = &AddAction(body, "Restore", {"settings/restore", kit::Tone::Blue, "icons/restore"});
    dialog.restoreSuccessMsg = "settings/restored";
    dialog.restoreFailMsg = "settings/not_restored";

    Node& links = kit::Column(body.AddChild("Links"), 0);
    dialog.privacyBtn = &AddLink(links, "Privacy", "settings/privacy");
    dialog.serviceBtn = &AddLink(links, "Terms", "settings/terms");
    dialog.purchaseBtn = &AddLink(links, "PurchaseTerms", "settings/purchase_terms");

    dialog.versionTf =
        &kit::Label(kit::Line(body, "Version", 40), "settings/version", kit::kCaption.Sized(32));
    // Hung on the container, because in the body it would become one more row of the column.
    dialog.awaitComponent = &BuildAwaitOverlay(dialog.container->AddChild("Await"));
    return dialog;
}

}  // namespace qv::settings
