#include "ui/widgets/progress_bar.h"

namespace qv {

void ProgressBar::SetFillAmount(float amount) {
    _amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    // The least that shows is a disc, so that the ends stay round.
    _fill->SetActive(_amount > 0)
        .SetAnchors({0, 0}, {_amount, 1})
        .SetOffsets({0, 0}, {_fillHeight * (1 - _amount), 0});
}

}  // namespace qv
