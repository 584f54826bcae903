#pragma once

#include "core/market/store_dialogs.h"
#include "market/store/store_items.h"
#include "ui/dialogs/dialog_component.h"

namespace qv {
class IAnalyticsManager;
class IMarketManager;
class IPlayerDataController;
class ScrollView;
}  // namespace qv

namespace qv::market {

// The store. Closing it offers a video for coins, and it stays until that offer covers it.
class MagicStoreDialog final : public DialogComponent, public IMagicStoreDialog {
public:
    void Show() override;
    void Hide() override;
    void ShowOnNotEnoughMoney(int coins) override;

    Node* titleObj = nullptr;
    CanvasGroup* windowCanvasGroup = nullptr;
    LabelBehaviour* messageTf = nullptr;
    ScrollView* scrollRect = nullptr;

private:
    void OnCreate() override;
    void ConfigureCoinsUi() override;
    void CoinsUiSynchState() override;
    void SetInputEnable(bool value);

    Routine Open();
    void PlaceMessage();
    void FillList();
    StoreItemComponent* FindView(ProductId id) const;
    StoreItemComponent* ViewFor(const MarketItem& item);

    void BuyItem(const std::string& productId);
    void OnPurchaseSuccess(const MarketItem& item);
    void HideMessageAnim();

    bool TryOfferVideo();
    Routine FadeOut();
    void FinishHide();

    std::vector<StoreItemComponent*> _commonItems;
    bool _showMessage = false;
    int _originItemCost = 0;  // the price that the player could not pay
    float _listTop = 0;       // as designed, without the message
    RoutineHandle _messageHiding;

    Service<IAnalyticsManager> _analyticsManager;
    Service<IMarketManager> _marketManager;
    Service<IPlayerDataController> _playerDataController;
};

MagicStoreDialog& BuildMagicStoreDialog(Node& root);

}  // namespace qv::market
