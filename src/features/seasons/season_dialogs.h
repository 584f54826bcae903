#pragma once

#include <vector>

#include "core/dialogs/i_dialog.h"
#include "core/features/seasons/season.h"

namespace qv::seasons {

// Open it through the controller.
class ISeasonsDialog : public virtual IDialog {};

// The rules.
class ISeasonsInfoDialog : public virtual IDialog {};

// Shows for a moment what a claim has paid, and closes by itself.
class ISeasonsRewardDialog : public virtual IDialog {
public:
    virtual ISeasonsRewardDialog& Set(const std::vector<Reward>& rewards) = 0;
};

class IGoldenPassOfferDialog : public virtual IDialog {
public:
    virtual IGoldenPassOfferDialog& SetSeasonSkin(const SeasonSkin& skin) = 0;
};

}  // namespace qv::seasons
