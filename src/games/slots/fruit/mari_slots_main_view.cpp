/*
 * Connects the room panels, the server requests and the machine. Opening the page either resumes a
 * stored room or enters one in the main currency; choosing a room enters again and goes on to the
 * buy-in, whose reply opens the game panel. The machine sends its plays and double-ups through the
 * FruitBackend methods here, and the replies are handed back to it. Closing asks the server to
 * leave the room first and hides the page on the reply.
 */
#include "games/slots/fruit/mari_slots_main_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/string_class.h"
#include "core/tracking_events.h"
#include "hub/push_handler.h"
#include "hub/top_manager.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

void MariSlotsMainView::AwakeView()
{
    m_machine.awake();
    m_rooms.awake();
    PushHandler::followAll(this, [this](const HuAll_Response& pots) { OnHuUpdate(pots); });
    m_rooms.applyCurrency();
}

void MariSlotsMainView::onActivated()
{
    TrackingEvents::Instance().Track("SlotsMari", true);
    GamePage::onActivated();
    m_machine.reset();
    // A flag left over from an earlier opening would block the close button or send the first
    // enter reply straight to the buy-in.
    m_wantsBuyIn = m_isLeaving = false;
    m_rooms.activated();
    m_rooms.show(FruitRooms::Panel::Rooms);
    ClientConfigs& configs = clientConfigs();
    // Both must match: a stored room of another game is not resumed here.
    if (configs.GameId().compare("xes", Qt::CaseInsensitive) == 0 && configs.RoomId != 0)
        xesReconnectApi.sendRequest(int(configs.RoomId));
    else
        xesEnterApi.sendRequest(MoneyType::Main);
}

void MariSlotsMainView::CallReconnect()
{
    if (m_machine.room())
        xesReconnectApi.sendRequest(m_machine.room()->roomId);
}

Money MariSlotsMainView::balance() const
{
    return m_rooms.balance();
}

void MariSlotsMainView::setBalance(Money balance)
{
    m_rooms.setBalance(balance);
}

void MariSlotsMainView::applyBalances(const UserResult& result)
{
    FruitRooms::applyBalances(result);
}

bool MariSlotsMainView::canSend() const
{
    return FruitRooms::canSend();
}

void MariSlotsMainView::buyIn(int roomId, Money creditPrice)
{
    xesBuyInApi.sendRequest(QString::number(roomId), creditPrice);
}

void MariSlotsMainView::play(int roomId, const QList<Slot>& bets)
{
    xesPlayApi.sendRequest(QString::number(roomId), bets);
}

void MariSlotsMainView::doubleUp(int roomId, int big, Money stake)
{
    xesDoubleApi.sendRequest(QString::number(roomId), big, stake);
}

void MariSlotsMainView::OnBtnAcceptRoomSelect()
{
    DialogManager::ShowScreenCover(true);
    // Set before the request, so that its reply can be told from that of the enter sent on
    // opening, which stays on the room choice.
    m_wantsBuyIn = true;
    xesEnterApi.sendRequest(m_rooms.moneyType());
}

void MariSlotsMainView::XESEnterResponse(const XES0_Response& reply)
{
    // A room without prices cannot be bought into.
    if (!m_machine.showRoom(reply)) {
        DialogManager::ShowScreenCover(false);
        DialogManager::announce(LanguageManager::LoadKey("FRUIT_NO_PRICES"));
        return;
    }
    m_rooms.applyCurrency();
    // The exchange runs first and clears the flag even when the game panel is up, so one choice of
    // room opens the buy-in at most once and never covers a game.
    if (std::exchange(m_wantsBuyIn, false) && !m_rooms.isShown(FruitRooms::Panel::Game))
        m_rooms.show(FruitRooms::Panel::BuyIn);
}

void MariSlotsMainView::OnBtnAcceptCreditPriceClicked()
{
    if (!m_machine.room())
        return;
    DialogManager::ShowScreenCover(true);
    buyIn(m_machine.room()->roomId, m_machine.creditPrice());
}

void MariSlotsMainView::XESReconnectResponse(const XES0_Response& reply)
{
    // Cleared before any of the returns below, so that the next opening enters afresh instead of
    // resuming this room again.
    clientConfigs().setGameId({});
    clientConfigs().RoomId = 0;
    // A round that is being shown goes on as it is.
    if (m_machine.isSpinning() && !m_machine.isAwaitingReply())
        return;
    m_rooms.setMoneyType(reply.moneyType);
    if (!m_machine.showRoom(reply))
        return;
    // A room not yet bought into goes on to the buy-in.
    if (reply.creditPrice <= 0) {
        m_machine.abandonRequest();
        m_rooms.show(FruitRooms::Panel::BuyIn);
        return;
    }
    m_machine.resumeRoom(reply);
    m_rooms.show(FruitRooms::Panel::Game);
    m_machine.abandonRequest();
}

void MariSlotsMainView::XESPlayErrorResponse(const ErrorMessage& error)
{
    // A play that went out as the connection was lost reaches the new one before the session is resumed, and is
    // refused for that alone: it is sent again once the session is back.
    if (!canSend()) {
        m_machine.abandonRequest();
        return;
    }
    m_machine.XESPlayError();
    FruitRooms::showPlayRefusal(*this, "xes", error);
}

void MariSlotsMainView::XESDoubleErrorResponse(const ErrorMessage& error)
{
    if (!canSend()) {
        // The machine is told in either case, so it does not go on waiting for the double-up;
        // without a connection only the message is left out.
        m_machine.XESDoubleError();
        return;
    }
    m_machine.XESDoubleError();
    handleErrorMessage("xes", 3, error);
}

void MariSlotsMainView::OnBtnCloseClicked()
{
    // One leave request at a time: further clicks are ignored until the reply resets the flag.
    if (m_isLeaving)
        return;
    const std::optional<XES0_Response>& room = m_machine.room();
    // With no room there is nothing to leave on the server, so the page closes at once.
    if (!room || room->roomId <= 0) {
        leave();
        return;
    }
    m_isLeaving = true;
    roomMiniGameOutApi.sendRequest(room->roomId);
}

void MariSlotsMainView::RoomMiniGameOutResponse(const User& user)
{
    m_isLeaving = false;
    m_machine.settleNow();
    // A reply without a valid user leaves the stored player as it is, and the page closes all the
    // same.
    if (std::optional<User>& player = clientConfigs().User; player && user.valid())
        player->UpdateUser(user);
    leave();
}

void MariSlotsMainView::leave()
{
    // Needed for the direct call from OnBtnCloseClicked, which has not settled the machine as
    // RoomMiniGameOutResponse has.
    m_machine.settleNow();
    m_machine.ClearRound();
    HidePage();
}

void MariSlotsMainView::OnBtnTopPlayerClicked()
{
    TopManager::ShowTopHonor({GameEnum::SlotsMari});
}

void MariSlotsMainView::OnHuUpdate(const HuAll_Response& pots)
{
    m_rooms.showPots(pots, "xes", m_machine.currentBetIndex());
}
