// The win overlays that lie above every scene and window. They take no touches.
#pragma once

#include "ui/layers.h"
#include "ui/win/get_money_effect.h"

class TopEffect : public Node, public Singleton<TopEffect> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Overlays;

    static void ShowPotEffect(Money winMoney);
    static void ShowThangToEffect(Money winMoney);
    static void ShowTrungLonEffect(Money winMoney);
    static void ShowTrungSieuLonEffect(Money winMoney);

private:
    Ref<GetMoneyEffect> pot{this, "pot"};
    Ref<GetMoneyEffect> thangTo{this, "thangTo"};
    Ref<GetMoneyEffect> trungLon{this, "trungLon"};
    Ref<GetMoneyEffect> trungSieuLon{this, "trungSieuLon"};
};
