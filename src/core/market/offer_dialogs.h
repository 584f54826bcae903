#pragma once

#include "core/dialogs/i_dialog.h"

namespace qv {

// Each fills itself from the offer provider when it is shown.
class IStarterPackOfferDialog : public virtual IDialog {};
class ILightPackOfferDialog : public virtual IDialog {};
class ILargePackOfferDialog : public virtual IDialog {};
class IHugePackOfferDialog : public virtual IDialog {};
class IMegaPackOfferDialog : public virtual IDialog {};
class IUltimatePackOfferDialog : public virtual IDialog {};

// Cancels its opening when there is no welcome offer.
class IWelcomePackOfferDialog : public virtual IDialog {};

}  // namespace qv
