#pragma once

#include "core/dialogs/i_dialog.h"
#include "core/features/daily_gift/daily_gift.h"

namespace qv {

// Pays that day's gift as it opens, so only the controller opens it.
class IDailyGiftDialog : public virtual IDialog {
public:
    virtual IDailyGiftDialog& Set(int day, std::vector<DailyGift> dailyGifts) = 0;
};

}  // namespace qv
