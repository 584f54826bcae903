#pragma once

#include "core/dialogs/native_dialogs.h"

// Of each class only the newest lives: creating one destroys the one before, unanswered.
namespace qv {

class IOSMessageComponent final : public NativeUiBehaviour, public INativeMessage {
public:
    void Show() override;
    void Show(const std::string& titleStr, const std::string& messageStr, const std::string& okStr) override;

    // Terms.
    std::string title;
    std::string message;
    std::string ok = "misc/ok";

private:
    void OnCreate() override;
};

class IOSDialogComponent final : public NativeUiBehaviour, public INativeDialog {
public:
    void Show() override;
    void Show(const std::string& titleStr, const std::string& messageStr, const std::string& okStr,
              const std::string& cancelStr) override;

    // Terms.
    std::string title;
    std::string message;
    std::string ok = "misc/ok";
    std::string cancel = "misc/cancel";

private:
    void OnCreate() override;
};

// Its own texts say that purchases are unavailable.
IOSMessageComponent& BuildNativeMessage(Node& root);

}  // namespace qv
