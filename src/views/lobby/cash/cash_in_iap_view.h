// The store's products that the server offers, each bought through the phone's store.
#pragma once

#include "controllers/api/tra.h"
#include "engine/widgets/label.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class CashInIAPView : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBtnIAPClicked(int position);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    void onProducts(const QList<CardType>& offers);

    Refs<UIButton> lstIAPObject{this, "product"};
    Refs<Label> lstIAPPrice{this, "productPrice"};
    Refs<Label> lstIAPReceive{this, "productReceive"};
    CollectionCardTypeApi cardTypeApi{this, &CashInIAPView::onProducts};
};
