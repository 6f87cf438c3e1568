/*
 * Runs two-seat Tien Len games between a player and the computer, from sitting down to payment.
 * Requests look up the table by the player's user id, check the move and change the table, and the
 * results are pushed to its room. Between requests the sandbox's clock drives the game: countdown,
 * deal, first turn, turns, results and the next countdown each schedule the next step through
 * later. A table has one live step at a time, so a move made in time cancels the pending timeout.
 * Erasing the table ends the chain, and no reference to it may be used afterwards.
 */
#include "sandbox/services/tien_len_service.h"

#include "sandbox/bots.h"

namespace sandbox {
namespace {

// What the computer brings to a new table. Its wins and losses change that table's copy only.
constexpr Money computerBalance = 50'000'000;
constexpr int accepted = 0;
constexpr int refusedPlay = 1;
constexpr auto gameCode = "tln";

const char* const notYourTurn = "It is not your turn.";

} // namespace

TienLenService::TienLenService(Sandbox& sandbox) : Service(sandbox)
{
    // The handlers keep a bare pointer to this service, so it must live as long as the game server
    // can call them.
    GameServer& game = sandbox.game;
    game.onPlayer<C521_Request>("c52", 1, std::bind_front(&TienLenService::join, this));
    game.onPlayer<C528_Request>("c52", 8, std::bind_front(&TienLenService::chat, this));
    game.onPlayer<TLM1_Request>("tlm", 1, std::bind_front(&TienLenService::play, this));
    game.onPlayer<TLM2_Request>("tlm", 2, [this](const Call& call, Account& account, auto) { pass(call, account); });
    game.onPlayer<TLM3_Request>("tlm", 3, std::bind_front(&TienLenService::registerLeave, this));
    game.onPlayer<TLM23_Request>("tlm", 23, [this](const Call& call, Account& account, auto) { ready(call, account); });
    game.onPlayer<TLM25_Request>("tlm", 25, [this](const Call& call, Account& account, auto) { leave(call, account); });
}

// The pointer leads into m_tables, so it is good only until the player leaves or is put out.
const TienLenService::Table* TienLenService::tableOf(const Account& account) const
{
    const auto table = m_tables.find(account.user.userId);
    return table == m_tables.end() ? nullptr : &table->second;
}

void TienLenService::join(const Call& call, Account& account, const C521_Request& request)
{
    auto existing = m_tables.find(account.user.userId);
    if (existing == m_tables.end()) {
        // A player who comes back sends no stake; one who is new must name a table that he can afford.
        if (request.bet_value <= 0 || request.game_id.compare(gameCode, Qt::CaseInsensitive) != 0) {
            call.reply(C521_Response{.code = refusedPlay, .message = "There is no table at that stake."});
            return;
        }
        // Dividing the balance avoids a product that could overflow. At a stake of 1,000, a
        // balance of 39,999 gives 999 and is refused, while 40,000 is enough. The 40 stakes asked
        // for exceed the 26 that the costliest game takes.
        if (account.user.m / requiredStakes < request.bet_value) {
            call.reply(C521_Response{.code = refusedPlay, .message = "You need more money for a table at that stake."});
            return;
        }
        // The table keeps the address of the account, which must therefore outlive it.
        Table table{.roomId = m_nextRoom++, .stake = request.bet_value, .player = &account};
        const QString name = botNames[sandbox.random.between(0, int(botNames.size()) - 1)];
        // The computer's id is built from the room number, so computers at different tables have
        // different ids.
        table.computer = {"computer" + QString::number(table.roomId), name + " (computer)", computerBalance, 0};
        // A std::map does not move its entries when others are added or erased, so references to a
        // table hold until that table itself is erased.
        existing = m_tables.emplace(account.user.userId, std::move(table)).first;
    }
    Table& table = existing->second;
    account.user.gameId = gameCode;
    account.user.roomId = table.roomId;
    // Comes before the pushes to the room below, startCountdown's among them, so that this
    // connection is already in it.
    call.connection->rooms.insert(roomName(table));
    const User& user = account.user;
    const UserResult own{user.userId, user.displayName, user.m, user.mk};
    call.reply(C521_Response{.code = accepted,
                             .room_id = table.roomId,
                             .bet_value = int(table.stake),
                             .lst = {{0, own}, {1, table.computer}}});
    call.connection->push("c52", 3, C523_Push{QString::number(table.roomId), gameCode, table.computer});
    call.connection->push("tlm", 20, TLM20_Push{user.userId, {own, table.computer}});
    // Someone who comes back gets the running game or the rest of the countdown, without
    // restarting either. A new table has countdownEnds at 0 and so falls through to its first
    // countdown.
    if (table.isPlaying)
        sendState(table, *call.connection);
    else if (table.countdownEnds > sandbox.time.milliseconds())
        call.connection->push("tlm", 15, TLM15_Push{remainingMs(table.countdownEnds), user.userId});
    else
        startCountdown(table);
}

void TienLenService::chat(const Call& call, Account& account, const C528_Request& request)
{
    const auto table = m_tables.find(account.user.userId);
    // The room number must match too, so a message meant for an earlier table is not shown at the
    // present one.
    if (table == m_tables.end() || table->second.roomId != request.room_id) {
        call.fail(GameServer::refused, "You are not at that table.");
        return;
    }
    call.reply(C528_Response{"0", ""});
    push(table->second, "c52", 6,
         C526_Push{QString::number(request.room_id), account.user.userId, account.user.displayName, request.content});
}

void TienLenService::ready(const Call& call, Account& account)
{
    const auto table = m_tables.find(account.user.userId);
    if (table == m_tables.end() || table->second.isPlaying) {
        call.reply(TLMResponse{refusedPlay, "A game is being played."});
        return;
    }
    // Lasts until a game starts, however many countdowns pass before that.
    table->second.isReady = true;
    call.reply(TLMResponse{accepted, ""});
}

void TienLenService::play(const Call& call, Account& account, const TLM1_Request& request)
{
    const auto found = m_tables.find(account.user.userId);
    // While the cards are dealt isPlaying is already set but the turn is -1, so this refuses plays
    // in that time as well.
    if (found == m_tables.end() || !found->second.isPlaying || found->second.turn != playerSeat) {
        call.reply(TLMResponse{refusedPlay, notYourTurn});
        return;
    }
    Table& table = found->second;
    const QList<int>& hand = table.hands[playerSeat];
    // An empty list gets through here, and so does a card named twice. classify makes both of them
    // no play, which the next check refuses.
    if (!std::ranges::all_of(request.cards, [&](int card) { return hand.contains(card); })) {
        call.reply(TLMResponse{refusedPlay, "Those cards are not in your hand."});
        return;
    }
    if (!beats(tienlen::classify(request.cards), table.last)) {
        call.reply(TLMResponse{refusedPlay, "Those cards do not beat the last play."});
        return;
    }
    // Sent before the cards are thrown, so the answer goes out ahead of the pushes about the
    // throw, the next turn or the end of the game.
    call.reply(TLMResponse{accepted, ""});
    throwCards(table, playerSeat, request.cards);
}

void TienLenService::pass(const Call& call, Account& account)
{
    const auto found = m_tables.find(account.user.userId);
    if (found == m_tables.end() || !found->second.isPlaying || found->second.turn != playerSeat) {
        call.reply(TLMResponse{refusedPlay, notYourTurn});
        return;
    }
    // With nothing to beat, a pass would only move the opening back and forth between the seats.
    if (!found->second.last.isPlay()) {
        call.reply(TLMResponse{refusedPlay, "You open this round, so you must play."});
        return;
    }
    call.reply(TLMResponse{accepted, ""});
    passTurn(found->second, playerSeat);
}

void TienLenService::registerLeave(const Call& call, Account& account, const TLM3_Request& request)
{
    const auto found = m_tables.find(account.user.userId);
    if (found == m_tables.end()) {
        call.reply(TLMResponse{refusedPlay, "You are not at a table."});
        return;
    }
    call.reply(TLMResponse{accepted, ""});
    found->second.leavesAfterGame = request.leave;
    // During a game only the flag is kept, and the step after the results acts on it. Between
    // games the player goes at once; that erases the table, so found must not be used after this.
    if (request.leave && !found->second.isPlaying)
        putOut(found->second, "You have left the table.");
}

void TienLenService::leave(const Call& call, Account& account)
{
    const auto found = m_tables.find(account.user.userId);
    if (found != m_tables.end()) {
        Table& table = found->second;
        // Paid at the full price of a loss: 26 stakes if the player has thrown nothing yet,
        // otherwise one for each card left. finish also schedules the results step, which finds no
        // table once the entry is erased below.
        if (table.isPlaying) // who walks out of a game loses it
            finish(table, computerSeat, 0);
        account.user.gameId.clear();
        account.user.roomId = 0;
        for (Connection* connection : sandbox.game.connections(roomName(table)))
            connection->rooms.remove(roomName(table));
        // Last, because the loop above still takes the room's name from the table.
        m_tables.erase(found);
    }
    // Someone without a table is told yes as well, so leaving twice does no harm.
    call.reply(TLMResponse{accepted, ""});
}

void TienLenService::startCountdown(Table& table)
{
    table.isPlaying = false; // a ready that came while the results showed counts for the next game
    // The delays are in seconds and the clock in milliseconds: 8 becomes 8,000.
    table.countdownEnds = sandbox.time.milliseconds() + qint64(seconds.countdown * 1000);
    push(table, "tlm", 15, TLM15_Push{remainingMs(table.countdownEnds), table.player->user.userId});
    later(table, seconds.countdown, [this](Table& table) { startGame(table); });
}

void TienLenService::startGame(Table& table)
{
    // Asks stakesOwed for its dearest case, 26 stakes, so at a stake of 1,000 the player needs
    // 26,000 for each game.
    const Money owed = table.stake * tienlen::stakesOwed(0, true, false);
    if (!table.isReady || table.player->user.m < owed) {
        startCountdown(table); // nobody plays without a ready player who can pay for the worst loss
        return;
    }
    ++m_games;
    table.isPlaying = true;
    table.isReady = false;
    table.turn = -1; // nobody's, while the cards are dealt
    table.hasPlayed = {};
    table.last = {};
    table.lastCards.clear();
    // Takes the prepared deck and leaves nextDeal empty, so it serves one game only.
    QList<int> deck = std::exchange(nextDeal, {});
    // Fills up behind the prepared cards, skipping those already there so that no card is dealt
    // twice. With nothing prepared, the whole shuffled deck is used.
    for (const int card : tienlen::shuffledDeck(sandbox.random)) {
        if (!deck.contains(card))
            deck.append(card);
    }
    for (int seat : {playerSeat, computerSeat}) {
        // Seat 0 gets positions 0 to 12 and seat 1 gets 13 to 25.
        table.hands[seat] = deck.mid(seat * tienlen::handSize, tienlen::handSize);
        // firstTurn and onTurnOver take first() as the weakest card, which holds only while the
        // hands stay sorted.
        std::ranges::sort(table.hands[seat]);
    }
    push(table, "tlm", 6, TLM6_Push{accepted, ""});
    // Carries the player's hand alone; the computer's cards must not go to the room before the
    // game ends.
    push(table, "tlm", 8, TLM8_Push{accepted, "", table.hands[playerSeat]});

    later(table, seconds.deal, [this](Table& table) { firstTurn(table); });
}

void TienLenService::firstTurn(Table& table)
{
    // The player's seat is looked at first, so he wins if both hands would win as dealt.
    for (int seat : {playerSeat, computerSeat}) {
        if (const int instant = tienlen::instantWin(table.hands[seat])) {
            finish(table, seat, instant);
            return;
        }
    }
    // The first game opens with the weakest card on the table; later ones with the last winner.
    const int first = table.lastWinner >= 0                                                 ? table.lastWinner
                      : table.hands[playerSeat].first() < table.hands[computerSeat].first() ? playerSeat
                                                                                            : computerSeat;
    beginTurn(table, first, true);
}

void TienLenService::beginTurn(Table& table, int seat, bool opensRound)
{
    table.turn = seat;
    // An open round has no last play. That lets beats accept any play and makes pass refuse.
    if (opensRound) {
        table.last = {};
        table.lastCards.clear();
    }
    table.turnEnds = sandbox.time.milliseconds() + qint64(seconds.turn * 1000);
    push(table, "tlm", 22,
         TLM22_Push{accepted, "", userIdOf(table, seat), opensRound ? 1 : 0, remainingMs(table.turnEnds)});
    // One step is scheduled for each turn, a move for the computer or a timeout for the player.
    // Whatever happens first leads to a new step, which makes this one void.
    if (seat == computerSeat)
        later(table, seconds.computer, [this](Table& table) { computerMoves(table); });
    else
        later(table, seconds.turn, [this](Table& table) { onTurnOver(table, playerSeat); });
}

// Checks nothing itself: the caller must know that the seat holds the cards and that they beat the
// last play.
void TienLenService::throwCards(Table& table, int seat, const QList<int>& cards)
{
    QList<int>& hand = table.hands[seat];
    // removeOne keeps the order of the rest, so the hand stays sorted.
    for (const int card : cards)
        hand.removeOne(card);
    table.hasPlayed[seat] = true;
    table.last = tienlen::classify(cards);
    table.lastCards = cards;
    push(table, "tlm", 10, TLM10_Push{accepted, "", userIdOf(table, seat), int(hand.size()), cards});
    // Must be settled before another turn begins, since onTurnOver takes the first card of a hand
    // without asking whether there is one.
    if (hand.isEmpty())
        finish(table, seat, 0);
    else
        beginTurn(table, 1 - seat, false);
}

void TienLenService::passTurn(Table& table, int seat)
{
    push(table, "tlm", 25, TLM25_Push{accepted, "", userIdOf(table, seat)});
    beginTurn(table, 1 - seat, true); // with two at the table, a pass hands the round to the other
}

// Whoever must open a round cannot pass, so when time runs out the weakest card is played for him.
void TienLenService::onTurnOver(Table& table, int seat)
{
    if (table.last.isPlay())
        passTurn(table, seat);
    else
        throwCards(table, seat, {table.hands[seat].first()});
}

void TienLenService::computerMoves(Table& table)
{
    // An opening always gets an answer, even with computerPlays off, so an empty answer can only
    // mean a pass on a play that is there to beat.
    const QList<int> answer = computerPlays || !table.last.isPlay()
                                  ? tienlen::weakestAnswer(table.hands[computerSeat], table.last)
                                  : QList<int>();
    if (answer.isEmpty())
        passTurn(table, computerSeat);
    else
        throwCards(table, computerSeat, answer);
}

void TienLenService::finish(Table& table, int winner, int instant)
{
    // From here on plays and passes are refused, and a request to leave takes effect at once.
    table.isPlaying = false;
    table.lastWinner = winner;
    const int loser = 1 - winner;
    const bool playedNothing = !table.hasPlayed[loser];
    // At a stake of 1,000, five cards left cost 5,000, and a loser who never played or an instant
    // win costs 26,000.
    Money amount = table.stake * tienlen::stakesOwed(int(table.hands[loser].size()), playedNothing, instant > 0);
    Money& playerMoney = table.player->user.m;
    // The loser pays no more than he has, so neither balance drops below zero here. The winner
    // then gets the smaller sum.
    amount = std::min(amount, loser == playerSeat ? playerMoney : table.computer.money);
    // Seen from the player's side: positive when he wins. The computer's balance moves by the
    // opposite, so the two together stay the same.
    const Money change = winner == playerSeat ? amount : -amount;
    playerMoney += change;
    table.computer.money -= change;

    for (int seat : {winner, loser}) {
        const bool won = seat == winner;
        push(table, "tlm", 11,
             TLM11_Push{.user_id = userIdOf(table, seat),
                        .cards = table.hands[seat],
                        .pos = seat,
                        .toi_trang_type = won ? instant : 0,
                        .victory_type = !won && playedNothing ? 3 : 0,
                        .winner = won});
    }
    // Both balances are already changed, so each push carries the change and the new total.
    push(table, "tlm", 14, TLM14_Push{accepted, "", table.player->user.userId, change, playerMoney});
    push(table, "tlm", 14, TLM14_Push{accepted, "", table.computer.userId, -change, table.computer.money});
    later(table, seconds.results, [this](Table& table) {
        push(table, "tlm", 7, TLM7_Push{accepted, ""});
        if (table.leavesAfterGame)
            putOut(table, "The game is over, and you have left the table.");
        else
            startCountdown(table);
    });
}

void TienLenService::putOut(Table& table, const QString& message)
{
    // Taken out of the table first, because the account is still needed while the table is being
    // taken down.
    Account& account = *table.player;
    // Sent while the connections are still in the room; after the loop below it would have nobody
    // to reach.
    push(table, "c52", 10, C5210_Push{account.user.userId, 0, message});
    account.user.gameId.clear();
    account.user.roomId = 0;
    for (Connection* connection : sandbox.game.connections(roomName(table)))
        connection->rooms.remove(roomName(table));
    // Ends the life of table, so callers must do nothing more with their reference.
    m_tables.erase(account.user.userId);
}

// Goes to the one connection that has come back, not to the room, and brings it up to date in the
// middle of a game.
void TienLenService::sendState(Table& table, Connection& connection)
{
    // No last play means that the round is open, which sets both first-round fields to 1. While
    // the cards are dealt the turn is -1, and the current user is left empty.
    TLMNInfo info{.betValue = int(table.stake),
                  .disPlayName = table.player->user.displayName,
                  .isFirstRound = table.last.isPlay() ? 0 : 1,
                  .previousPlayCard = table.lastCards,
                  .currentUserId = table.turn < 0 ? QString("") : userIdOf(table, table.turn),
                  .duration = remainingMs(table.turnEnds),
                  .first_round = table.last.isPlay() ? 0 : 1};
    const User& user = table.player->user;
    info.listPlayer.append({user.userId, user.displayName, 0, table.hands[playerSeat], user.m, 0});
    // The other hand travels face down: as many backs as it holds.
    info.listPlayer.append({table.computer.userId, table.computer.displayName, 0,
                            QList<int>(table.hands[computerSeat].size(), 0), table.computer.money, 1});
    connection.push("tlm", 18, TLM18_Push{accepted, "", info, info.first_round});
}

void TienLenService::later(Table& table, double delay, std::function<void(Table&)> step)
{
    // The numbers are shared by all tables and not reused, so a step left over from a player's
    // earlier table cannot match his new one.
    table.step = ++m_steps;
    // Captures the user id and not the table, which may be gone when the delay is over. The table
    // is looked up again and its step compared before anything runs.
    sandbox.time.after(delay, [this, userId = table.player->user.userId, due = table.step, step = std::move(step)] {
        if (const auto found = m_tables.find(userId); found != m_tables.end() && found->second.step == due)
            step(found->second);
    });
}

template <class Record>
void TienLenService::push(const Table& table, const QString& code, int type, const Record& record)
{
    sandbox.game.push(code, type, record, roomName(table));
}

QString TienLenService::userIdOf(const Table& table, int seat) const
{
    return seat == playerSeat ? table.player->user.userId : table.computer.userId;
}

// A moment already past gives 0, never a negative time.
int TienLenService::remainingMs(qint64 ends) const
{
    return int(std::max<qint64>(ends - sandbox.time.milliseconds(), 0));
}

} // namespace sandbox
