#pragma once

#include "core/market/i_offer_provider.h"
#include "core/view/button_behaviour.h"
#include "market/catalogue/reward_fields.h"

namespace qv {
class Image;
}

namespace qv::market {

// One offered pack in an offer dialog.
class ProductViewComponent final : public BaseBehaviour {
public:
    // Also switches the view on. The button of a pack that has been bought is dimmed.
    void Set(const ActiveOfferItem& offer);

    Signal<const std::string&> OnBuy;

    ButtonBehaviour* buyBtn = nullptr;
    TextFieldBehaviour* priceTf = nullptr;
    TextFieldBehaviour* descriptionTf = nullptr;
    TextFieldBehaviour* nameTf = nullptr;  // absent where the dialog's title names the pack
    Image* pictureImg = nullptr;
    RewardFields rewards;

private:
    void AddListeners() override;
    void RemoveListeners() override { buyBtn->ClickAction.RemoveAll(this); }

    std::string _productId;
};

}  // namespace qv::market
