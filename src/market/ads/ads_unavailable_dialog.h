#pragma once

#include "ui/dialogs/dialog_component.h"

namespace qv::market {

class IAdsUnavailableDialog : public virtual IDialog {};

// A plain notice. The video dialogs have a window of their own for this, with a retry button.
class AdsUnavailableDialog final : public DialogComponent, public IAdsUnavailableDialog {};

AdsUnavailableDialog& BuildAdsUnavailableDialog(Node& root);

}  // namespace qv::market
