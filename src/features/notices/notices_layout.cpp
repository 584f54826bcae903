/*
 * Lays out the six notices. Five share LayOutNotice, which puts a picture, a message and an Ok
 * button into a titled window and gives back the message field, and two of those five keep the
 * field to fill it later. The update notice is put together separately, as it has its own layer
 * and a second button.
 */
#include "features/notices/notices.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::notices {

namespace {

// The Build functions give these values by position. The fields share one type, so a change in
// their order would compile and put the wrong strings in place.
struct NoticeStyle {
    std::string_view title;
    std::string_view picture;
    std::string_view message;
    // Used by the notices that name no sound, here the no-levels and flower ones.
    std::string_view sound = "dialog_show";
};

TextFieldBehaviour& LayOutNotice(DialogComponent& dialog, const NoticeStyle& style) {
    Node& body = *kit::DialogWindow(dialog, {.title = style.title, .shell = {.showSound = style.sound}}).body;
    kit::FloatingIllustration(body, style.picture);
    auto& message = kit::Paragraph(body, "Message", style.message);
    dialog.okBtn = &kit::MainButton(body, "Ok", "misc/ok");
    return message;
}

}  // namespace

NoInternetDialog& BuildNoInternetDialog(Node& root) {
    auto& dialog = root.Add<NoInternetDialog>();
    // The returned field is not kept, because nothing in this notice's text changes.
    LayOutNotice(dialog, {"notice/no_internet_title", "icons/no_internet", "notice/no_internet", "error"});
    return dialog;
}

ServerUnavailableDialog& BuildServerUnavailableDialog(Node& root) {
    auto& dialog = root.Add<ServerUnavailableDialog>();
    LayOutNotice(dialog, {"notice/server_title", "icons/server_down", "notice/server", "error"});
    return dialog;
}

NoLevelsDialog& BuildNoLevelsDialog(Node& root) {
    auto& dialog = root.Add<NoLevelsDialog>();
    LayOutNotice(dialog, {"notice/no_levels_title", "icons/finish_flag", "notice/no_levels"});
    return dialog;
}

MessageDialog& BuildMessageDialog(Node& root) {
    auto& dialog = root.Add<MessageDialog>();
    // The message given here only holds the place until MessageDialog::Set puts in the caller's
    // term.
    dialog.messageTf =
        &LayOutNotice(dialog, {"notice/message_title", "kit/feather", "misc/empty", "message"});
    return dialog;
}

FlowerUnavailableDialog& BuildFlowerUnavailableDialog(Node& root) {
    auto& dialog = root.Add<FlowerUnavailableDialog>();
    // Here the term stays, and SetCondition applies the level to it.
    dialog.messageTf = &LayOutNotice(dialog, {"notice/flower_title", "icons/hint_flower", "notice/flower"});
    return dialog;
}

VersionUpdateDialog& BuildVersionUpdateDialog(Node& root) {
    auto& dialog = root.Add<VersionUpdateDialog>();

    // It comes during start-up, over the splash.
    const kit::ShellStyle shell{.layer = SortingLayer::Alerts};
    Node& body = *kit::DialogWindow(dialog, {.title = "notice/update_title", .shell = shell}).body;
    kit::FloatingIllustration(body, "icons/update");
    kit::Paragraph(body, "Message", "notice/update");
    dialog.okBtn = &kit::MainButton(body, "Update", "notice/update_now");
    // VersionUpdateDialog::AddListeners uses this pointer unchecked, so it must be set by the time
    // that runs.
    dialog.cancelBtn = &kit::TextButton(kit::Child(body, "Later", {560, 100}), "notice/update_later");
    return dialog;
}

}  // namespace qv::notices
