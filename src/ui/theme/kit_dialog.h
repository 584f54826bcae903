#pragma once

#include "ui/dialogs/dialog_component.h"
#include "ui/theme/kit_controls.h"

//     NoticeDialog& BuildNoticeDialog(Node& root) {
//         auto& dialog = root.Add<NoticeDialog>();
//         Node& body = *kit::DialogWindow(dialog, {.title = "notice/title"}).body;
//         kit::Illustration(body, "icons/thanks");
//         kit::Paragraph(body, "Message", "notice/message");
//         dialog.okBtn = &kit::MainButton(body, "Ok", "misc/ok");
//         return dialog;
//     }
namespace qv::kit {

struct ShellStyle {
    SortingLayer layer = SortingLayer::Dialogs;
    std::string_view showSound = "dialog_show";
    std::string_view hideSound = "dialog_hide";
};

// Everything that a dialog needs but its look: container, layer, backdrop, sounds. Gives back the empty
// node "Window", which covers the play column and pops in and out. For dialogs that have no white window.
Node& DialogShell(DialogComponent& dialog, const ShellStyle& style = {});

// The dimmed backdrop alone, for a dialog that does not derive from DialogComponent.
DialogBackgroundComponent& Backdrop(Node& node);

struct WindowStyle {
    std::string_view title;  // a term; without one there is no ribbon
    float width = 920;
    float height = 0;  // 0: as tall as the body. At most 1560, which clears the coins counter
    float spacing = 32;
    bool hasCloseButton = true;
    ShellStyle shell;
};

struct Window {
    Node* frame;
    Node* body;  // a column inside the margins; in a window of fixed height, a plain rectangle
    LocalizedTextFieldComponent* title;
    ButtonComponentUi* closeButton;
};

// Dresses `node` as the white window with its ribbon and close button, centred in its parent.
Window WindowFrame(Node& node, const WindowStyle& style);

// The shell with a window in it. The close button cancels the dialog.
Window DialogWindow(DialogComponent& dialog, const WindowStyle& style);

// Children for a window's column. A paragraph is as tall as its text.
LocalizedTextFieldComponent& Paragraph(Node& column, std::string name, std::string_view term,
                                       const Font& font = kBody);
Image& Illustration(Node& column, std::string_view sprite, float size = 300);

}  // namespace qv::kit
