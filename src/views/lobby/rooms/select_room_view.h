// The page on which a player picks the currency to play with, for a room or for a slot machine.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/views/ui_page.h"

class SelectRoomView : public UIPage {
    Q_OBJECT
    QML_ELEMENT

public:
    // The callback gets the money type; the page stays until the caller or the player closes it.
    void ShowSelectRoom(OwnedCallback<int> callback);
    // For a slot machine: the callback gets the room index and the money type, and the page closes.
    void OnInitPopUp(int slotIndex, OwnedCallback<int, int> callback);

protected:
    void AwakeView() override;
    void onActivated() override;

private:
    // In the order of the money types.
    Refs<Toggle> choices{this, "currency"};
    Refs<Label> balances{this, "currencyBalance"};
    Ref<UIButton> btnAccept{this, "accept"};

    OwnedCallback<int> selectedCallback;
    int moneyType = MoneyType::Main;
};
