#include "features/prompts/feedback_dialog.h"
#include "ui/theme/kit_dialog.h"
#include "ui/theme/kit_effects.h"

namespace qv::prompts {

namespace {

constexpr int kLongestMessage = 1000;
constexpr int kLongestWord = 40;

Node& LayOutHead(LetterDialog& dialog, std::string_view title, std::string_view picture, std::string_view text) {
    Node& body = *kit::DialogWindow(dialog, {.title = title}).body;
    kit::FloatingIllustration(body, picture, 240);
    kit::Paragraph(body, "Message", text);
    return body;
}

void AddSendButton(LetterDialog& dialog, Node& body) {
    Node& slot = kit::Child(body, "Footer", kit::kButtonSize);
    dialog.sendStandIn = &kit::Child(slot, "StandIn", kit::kButtonSize);
    kit::PillFace(*dialog.sendStandIn, {"feedback/send", kit::Tone::Grey});
    dialog.sendBtn = &kit::MainButton(slot, "Send", "feedback/send");
}

}  // namespace

FeedbackDialog& BuildFeedbackDialog(Node& root) {
    auto& dialog = root.Add<FeedbackDialog>();
    Node& body = LayOutHead(dialog, "feedback/title", "icons/feedback", "feedback/text");
    dialog.messageIf = &kit::InputField(kit::Line(body, "Input", 400), "feedback/placeholder", kLongestMessage, true);
    AddSendButton(dialog, body);
    dialog.successMessage = "feedback/thanks";
    return dialog;
}

WordsFeedbackDialog& BuildWordsFeedbackDialog(Node& root) {
    auto& dialog = root.Add<WordsFeedbackDialog>();
    Node& body = LayOutHead(dialog, "feedback/word_title", "icons/dictionary", "feedback/word_text");
    dialog.messageIf = &kit::InputField(kit::Line(body, "Input", 120), "feedback/word_placeholder", kLongestWord);
    AddSendButton(dialog, body);
    dialog.successMessage = "feedback/word_thanks";
    return dialog;
}

}  // namespace qv::prompts
