// A ring of fruit cells that shows the running light by itself, with no server, sound or money: a showcase of the
// machine that any screen may place. Its play control starts a spin that stops on the cell set as its index.
#pragma once

#include "games/slots/fruit/fruit_rules.h"
#include "games/slots/fruit/mari_slots_item_view.h"
#include "ui/widgets/ui_button.h"

class MariSlotsMainViewDemo : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int loop MEMBER loop)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(double timeStart MEMBER timeStart)
    Q_PROPERTY(double offsetStart MEMBER offsetStart)
    Q_PROPERTY(double minOffset MEMBER minOffset)
    Q_PROPERTY(double timeStop MEMBER timeStop)
    Q_PROPERTY(double lifeTime MEMBER lifeTime)
    Q_PROPERTY(double fadeTime MEMBER fadeTime)

public:
    void OnBtnPlayClicked();
    bool isSpinning() const { return m_isSpinning; }

    int loop = 3;
    int index = 5;
    double timeStart = 0.2;
    double offsetStart = 0.03;
    double minOffset = 0.015;
    double timeStop = 0.5;
    double lifeTime = 0.15;
    double fadeTime = 0.05;

protected:
    void onCreated() override;

private:
    Routine spin();

    Refs<MariSlotsItemView> lstSlots{this, "demoCell"};
    OptionalRef<UIButton> btnPlay{this, "demoPlay"};
    bool m_isSpinning = false;
};
