/*
 * Builds the two feedback forms, one for general messages and one for words. Both share the head
 * and the send button, and differ in their texts, picture and input field. Each builder fills the
 * widget pointers that the dialog's own code later uses unchecked.
 */
#include "features/prompts/feedback_dialog.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::prompts {

namespace {

// These limits go to the input fields: the general form takes the first, the word form the second.
constexpr int kLongestMessage = 1000;
constexpr int kLongestWord = 40;

Node& LayOutHead(FeedbackFormDialog& dialog, std::string_view title, std::string_view picture,
                 std::string_view text) {
    Node& body = *kit::DialogWindow(dialog, {.title = title}).body;
    kit::FloatingIllustration(body, picture, 240);
    kit::Paragraph(body, "Message", text);
    return body;
}

void AddSendButton(FeedbackFormDialog& dialog, Node& body) {
    Node& slot = kit::Child(body, "Footer", kit::kButtonSize);
    dialog.sendStandIn = &kit::Child(slot, "StandIn", kit::kButtonSize);
    kit::PillFace(*dialog.sendStandIn, {"feedback_form/send", kit::Tone::Grey});
    dialog.sendBtn = &kit::MainButton(slot, "Send", "feedback_form/send");
}

}  // namespace

FeedbackDialog& BuildFeedbackDialog(Node& root) {
    auto& dialog = root.Add<FeedbackDialog>();
    Node& body = LayOutHead(dialog, "feedback_form/title", "icons/feedback", "feedback_form/text");
    // The field must be assigned before the dialog adds its listeners, which subscribe to it.
    dialog.messageIf =
        &kit::InputField(kit::Line(body, "Input", 400), "feedback_form/placeholder", kLongestMessage, true);
    AddSendButton(dialog, body);
    dialog.successMessage = "feedback_form/thanks";
    return dialog;
}

WordsFeedbackDialog& BuildWordsFeedbackDialog(Node& root) {
    auto& dialog = root.Add<WordsFeedbackDialog>();
    Node& body =
        LayOutHead(dialog, "feedback_form/word_title", "icons/dictionary", "feedback_form/word_text");
    // One word needs less room: this line is given 120 where the general form has 400.
    dialog.messageIf =
        &kit::InputField(kit::Line(body, "Input", 120), "feedback_form/word_placeholder", kLongestWord);
    AddSendButton(dialog, body);
    dialog.successMessage = "feedback_form/word_thanks";
    return dialog;
}

}  // namespace qv::prompts
