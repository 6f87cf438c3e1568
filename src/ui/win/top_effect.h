// The win overlays that lie above every scene and window. They take no touches.
#pragma once

#include "ui/layers.h"
#include "ui/win/get_money_effect.h"

#include <array>

class TopEffect : public Node, public Singleton<TopEffect> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Overlays;

    static void ShowPotEffect(Money winMoney);
    static void ShowThangToEffect(Money winMoney);
    static void ShowTrungLonEffect(Money winMoney);
    static void ShowTrungSieuLonEffect(Money winMoney);
    // For a game that shows these overlays: their pictures are drawn on a thread ahead of the first.
    static void DrawAhead();

protected:
    void onCreated() override;

private:
    // As a row would place those that show, side by side in their order and centred, a row wider than the overlays
    // scaled down to their width. Those that are over stay where they were, which nobody sees, so that an effect that
    // shows again as it showed before moves nothing.
    void layOut();
    // As far as the most shown effect shows.
    void dim();
    // In the order in which they stand.
    std::array<GetMoneyEffect*, 4> effects() const { return {pot, thangTo, trungLon, trungSieuLon}; }

    Ref<QQuickItem> row{this, "effectRow"};
    Ref<QQuickItem> dimmer{this, "effectDim"};
    Ref<GetMoneyEffect> pot{this, "pot"};
    Ref<GetMoneyEffect> thangTo{this, "thangTo"};
    Ref<GetMoneyEffect> trungLon{this, "trungLon"};
    Ref<GetMoneyEffect> trungSieuLon{this, "trungSieuLon"};
};
