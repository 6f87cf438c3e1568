/*
 * Ties each screen name to its page type and to the step that unpacks the untyped argument and
 * opens the page.
 */
#include "views/lobby/rooms/room_screens.h"

#include "hub/screens.h"
#include "views/lobby/rooms/select_buy_in_view.h"
#include "views/lobby/rooms/select_room_view.h"
#include "views/lobby/rooms/tol_view.h"

void registerRoomScreens()
{
    Screens::add<SelectRoomView>("selectRoom", [](SelectRoomView& view, const std::any& onSelected) {
        // The page does not close itself on accept, so the fallback callback has to hide it.
        view.ShowSelectRoom(argumentOr<OwnedCallback<int>>(onSelected, {&view, [&view](int) { view.HidePage(); }}));
    });
    Screens::add<SelectBuyInView>("selectBuyIn", [](SelectBuyInView& view, const std::any& argument) {
        view.ShowBuyIn(argumentOr<BuyInOffer>(argument));
    });
    Screens::add<TolView>("roomSignal", [](TolView& view, const std::any&) { view.ShowPage(); });
}
