// Where a bet is entered, by preset amounts or on a number pad. The game decides what its three actions do.
#pragma once

#include "games/common/bet_amount.h"
#include "ui/widgets/ui_button.h"

class BetPad : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The amounts of the preset keys, in their order; the layout sets them.
    Q_PROPERTY(QVariantList presets MEMBER m_presets NOTIFY presetsChanged)

public:
    Money amount() const { return m_amount.value(); }
    void setAmount(Money amount);
    // The preset tapped last, if any.
    std::optional<Money> lastPreset() const { return m_lastPreset; }

    Event<Money> onAmountChanged; // after every key, also one that was ignored
    Event<> onAll;                // a pad without the key never fires it
    Event<> onConfirm;
    Event<> onCancel;

signals:
    void presetsChanged();

protected:
    void onCreated() override;

private:
    void bindKey(UIButton* key, std::function<void(BetAmount&)> edit);
    void showNumberPad(bool isShown);

    Ref<> betNumberPanel{this, "betNumberPanel"};
    Ref<> betDefaultPanel{this, "betDefaultPanel"};
    Refs<UIButton> btnPresets{this, "preset"};
    Refs<UIButton> btnDigits{this, "key"};
    Ref<UIButton> btnThousands{this, "key000"};
    Ref<UIButton> btnDelete{this, "keyDelete"};
    Ref<UIButton> btnOther{this, "betOther"};
    OptionalRef<UIButton> btnAll{this, "betAll"};
    Ref<UIButton> btnConfirm{this, "confirmBet"};
    Ref<UIButton> btnCancel{this, "cancelBet"};

    BetAmount m_amount;
    QVariantList m_presets;
    std::optional<Money> m_lastPreset;
};
