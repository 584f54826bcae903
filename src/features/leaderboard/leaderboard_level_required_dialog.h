/*
 * A dialog whose message takes the required level as its parameter; the setter returns the
 * interface, so calls can be chained.
 */
#pragma once

#include "core/view/text_field_behaviour.h"
#include "ui/dialogs/dialog_component.h"

namespace qv::leaderboard {

class ILeaderboardLevelRequiredDialog : public virtual IDialog {
public:
    virtual ILeaderboardLevelRequiredDialog& SetLevelRequired(int level) = 0;
};

class LeaderboardLevelRequiredDialog final : public DialogComponent, public ILeaderboardLevelRequiredDialog {
public:
    ILeaderboardLevelRequiredDialog& SetLevelRequired(int level) override {
        messageTf->Apply(ValueParam(level));
        return *this;
    }

    // Filled by the layout builder, and has to be set before SetLevelRequired is called.
    TextFieldBehaviour* messageTf = nullptr;
};

}  // namespace qv::leaderboard
