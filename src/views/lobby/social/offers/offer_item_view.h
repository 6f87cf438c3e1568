// A row of the special offers or the new-user quests: title, text, reward, progress, time left and the claim.
#pragma once

#include "engine/widgets/label.h"
#include "network/ofr.h"
#include "ui/labels/countdown.h"
#include "ui/widgets/ui_button.h"

class OfferItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    // A quest's countdown keeps its last figure at the end; an offer's says that it is over.
    Q_PROPERTY(bool keepsLastFigure MEMBER m_keepsLastFigure)

public:
    static constexpr auto OutOfTimeText = "Hết hạn";

    void bind(const OFR0_Response& row, int index) { SetData(row, index, m_keepsLastFigure ? "" : OutOfTimeText); }
    // The out-of-time text replaces the countdown at its end; without one the last figure stays.
    void SetData(const OFR0_Response& row, int index, const QString& outOfTime);
    // With the offer id.
    Event<int> clickCallback;

protected:
    void onCreated() override;

private:
    Ref<Label> lbTitle{this, "offerTitle"};
    Ref<Label> lbContent{this, "offerContent"};
    Ref<Label> lbValue{this, "offerValue"};
    Ref<Label> lbProcess{this, "offerProgress"};
    UIHoursTimer lbTimer{this, "offerTime"};
    Ref<UIButton> btnReceive{this, "claimOffer"};
    Ref<UIButton> btnCashIn{this, "offerTopUp"};

    OFR0_Response data;
    bool m_keepsLastFigure = false;
};
