// One card of a Long Ho hand: it lifts and runs a strip of backs while the hand is dealt, and lands on its face.
#pragma once

#include "ui/widgets/card_view.h"

class LongHoCardSlot : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void Spin();
    // A name that is no card shows the back.
    void SetCardImage(const QString& name);
    // The strip stays where it stopped, over the face.
    void stopSpin();

    bool isSpinning() const { return m_isSpinning; }

protected:
    void onCreated() override;

private:
    Ref<CardView> cardSprite{this, "cardFace"};
    Ref<> cardSpin{this, "cardSpin"};
    Ref<> stripRoll{this, "stripRoll"};
    Refs<Picture> stripBacks{this, "stripBack"};
    bool m_isSpinning = false;
};
