/*
 * A dialog that collects a nickname and hands it to the callback given to Set. That callback is
 * kept until a submit uses it up, so Set has to be called before each showing. Both widget
 * pointers must be filled before the listeners are added.
 */
#pragma once

#include "core/features/leaderboard/leaderboard_dialogs.h"
#include "engine/text/text_input.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::leaderboard {

class CreateProfileDialog final : public DialogComponent, public ICreateProfileDialog {
public:
    static constexpr int kShortestName = 3;
    static constexpr int kLongestName = 16;

    ICreateProfileDialog& Set(std::function<void(const std::string& name)> onNameChanged) override;

    TextInput* nameIf = nullptr;
    ButtonBehaviour* submitBtn = nullptr;

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnWillShow() override;
    void OnHideBegin() override { nameIf->Unfocus(); }

    void OnValueChanged();
    void Submit();

    std::function<void(const std::string&)> _onNameChanged;
};

}  // namespace qv::leaderboard
