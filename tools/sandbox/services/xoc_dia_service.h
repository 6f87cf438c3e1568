// Service "xdg": the Xoc Dia tables, one for each stake and currency, with the house dealing unless a player holds the
// dealer's seat, bots that sit and bet, door sales and purchases, and four fair coins. It also answers "rom" 0, 2 and
// 4, the ways to a table.
#pragma once

#include "network/rom.h"
#include "sandbox/services/xoc_dia_table.h"

namespace sandbox {

class XocDiaService : public Service {
public:
    static inline const QString gameId = "xdg";
    // A player who has this many stakes may ask for the dealer's seat.
    static constexpr int stakesToDeal = 500;

    explicit XocDiaService(Sandbox& sandbox);

    // A test may change these; they count from the next step.
    struct {
        double idle = 5;
        double shake = 3;
        double bet = 15;
        double stopBet = 2;
        double master = 6;
        double masterSell = 6;
        double openBowl = 5;
        double pay = 6;
    } seconds;
    bool botsPlay = true;
    // A bot takes the free dealer's seat at the next round, and sells whichever door holds more.
    bool botDeals = false;
    int botsAtTable = 4;
    QList<int> nextCoins; // of the next bowl at every table, if not empty

    // Null until somebody enters it.
    XocDiaTable* table(int roomId);
    XocDiaTable& tableFor(Money stake, int moneyType);
    int stepOf(const XocDiaTable& table) const { return m_rounds.value(table.roomId).step.index; }
    // The pushes of the system service and of "rom", as a server sends them to a player at the table.
    void kick(const QString& userId);
    void forceStandUp(const QString& userId, const QString& message);
    void forceOut(const QString& userId, const QString& message);
    void askDealerToTopUp(const QString& userId, const QString& message);

private:
    struct Round {
        xdg::Step step;
        qint64 startedAt = 0;
        qint64 id = 0;
        int serial = 0; // so that a step that was cut short does not end the next one too
    };

    void serveRooms();
    void serveTable();
    void enter(const Call& call, XocDiaTable& table);
    Connection* connectionOf(const QString& userId) const;
    void pushToTable(XocDiaTable& table, const QString& code, int type, const auto& record,
                     const QString& exceptUserId = {});
    void leave(XocDiaTable& table, const QString& userId);
    void standUp(XocDiaTable& table, XocDiaTable::Person& person, bool isReplied, const Call* call = nullptr);
    void pushSnapshots(XocDiaTable& table);
    XocDiaTable* tableOf(const Call& call, int roomId, XocDiaTable::Person** person = nullptr);

    void beginStep(XocDiaTable& table, int index, double length, bool isPushed = true);
    void endStep(int roomId, int serial);
    void startRound(XocDiaTable& table);
    void openBowl(XocDiaTable& table);
    void payOut(XocDiaTable& table);
    void seatBots(XocDiaTable& table);
    void letBotsBet(XocDiaTable& table);
    void letBotDeal(XocDiaTable& table);
    xdg::Step currentStep(const XocDiaTable& table) const;
    void placeBet(XocDiaTable& table, XocDiaTable::Person& person, int door, Money amount);
    QString refusedBet(XocDiaTable& table, XocDiaTable::Person& person, int door, Money amount, int* code);

    std::list<XocDiaTable> m_tables;
    QHash<int, Round> m_rounds;     // by room id
    QHash<int, QList<int>> m_coins; // of the bowl that was opened last
    int m_nextRoomId = 7001;
    int m_bots = 0;
};

} // namespace sandbox
