/*
 * Remembers which currency toggle was clicked last and passes its position to the callback on
 * accept. The balances are read again at each activation.
 */
#include "views/lobby/rooms/select_room_view.h"

#include "config/client_configs.h"
#include "core/string_class.h"

void SelectRoomView::AwakeView()
{
    for (int type = 0; type < choices.size(); ++type)
        choices[type]->onClick.add(this, [this, type] { moneyType = type; });
    btnAccept->onClick.add(this, [this] { selectedCallback(moneyType); });
}

void SelectRoomView::onActivated()
{
    UIPage::onActivated();
    // Without a user the labels show the balances of a default User.
    const User user = clientConfigs().User.value_or(User());
    for (int type = 0; type < balances.size(); ++type)
        balances[type]->setText(StringClass::FormatFormMoney(user.balance(type)));
}

void SelectRoomView::ShowSelectRoom(OwnedCallback<int> callback)
{
    // Only the callback is replaced: a currency picked earlier stays picked.
    selectedCallback = std::move(callback);
    ShowPage();
}

void SelectRoomView::OnInitPopUp(int slotIndex, OwnedCallback<int, int> callback)
{
    // Adds the slot to the one-argument callback: type 1 picked for slot 3 calls callback(3, 1).
    ShowSelectRoom({this, [this, slotIndex, callback](int type) {
                        callback(slotIndex, type);
                        HidePage();
                    }});
}
