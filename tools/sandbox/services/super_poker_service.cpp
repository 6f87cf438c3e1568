/*
 * Runs one poker game per player as a small state machine: deal takes the bet, hold replaces cards
 * and sets the win, startDouble and guess put that win at stake, and collect takes it. Moves after
 * the deal find their game by user id and are refused in the wrong stage. Only finish pays, logs
 * the round and returns the game to Idle. Entering, dealing again or leaving the room goes through
 * settle, which closes an open game first.
 */
#include "sandbox/services/super_poker_service.h"

#include "sandbox/services/play_log.h"
#include "sandbox/services/room_service.h"

#include <cmath>

namespace sandbox {
namespace {

constexpr int handSize = 5;

// The class number less one picks the rate, as the list has no entry for Nothing.
Money payOf(Money bet, HandClass handClass)
{
    if (handClass == HandClass::Nothing)
        return 0;
    // Rates are whole tenths, so this is exact.
    const float rate = SuperPokerService::winRates[int(handClass) - 1];
    // Rounding turns 2.3f into exactly 23 tenths, so a bet of 100 pays 100 * 23 / 10 = 230. The
    // pay includes the stake: a rate of 1 just gives the bet back.
    return bet * Money(std::lround(rate * 10)) / 10;
}

} // namespace

SuperPokerService::SuperPokerService(Sandbox& sandbox) : Service(sandbox)
{
    GameServer& game = sandbox.game;
    game.onPlayer<PKJ0_Request>("pkj", 0, [this](const Call& call, Account& account, const PKJ0_Request& request) {
        enter(call, account, request.moneyType);
    });
    game.onPlayer<PKJ99_Request>("pkj", 99, [this](const Call& call, Account& account, const PKJ99_Request& request) {
        enter(call, account, request.roomId == secondRoom ? MoneyType::Second : MoneyType::Main);
    });
    game.onPlayer<PKJ1_Request>("pkj", 1, std::bind_front(&SuperPokerService::deal, this));
    game.onPlayer<PKJ8_Request>("pkj", 8, std::bind_front(&SuperPokerService::hold, this));
    game.onPlayer<PKJ6_Request>("pkj", 6, std::bind_front(&SuperPokerService::startDouble, this));
    game.onPlayer<PKJ7_Request>("pkj", 7, std::bind_front(&SuperPokerService::guess, this));
    game.onPlayer<PKJ9_Request>("pkj", 9, std::bind_front(&SuperPokerService::collect, this));
    // The event may come without a connection or account, or for a room of another game; then
    // nothing is settled.
    sandbox.service<RoomService>().onLeave.add(this, [this](Connection* connection, int roomId) {
        if (connection && connection->account && (roomId == mainRoom || roomId == secondRoom))
            settle(*connection->account);
    });
}

void SuperPokerService::enter(const Call& call, Account& account, int moneyType)
{
    settle(account);
    const bool isMain = moneyType == MoneyType::Main;
    call.reply(PKJ0_Response{isMain ? mainRoom : secondRoom, betValues, winRates});
}

// Finds the player's game for a move, or sends the refusal itself and returns null, so a caller
// just returns. The pointer goes into m_games and must not be kept across an insertion there.
SuperPokerService::Game* SuperPokerService::gameIn(const Call& call, Account& account, int roomId, Stage stage)
{
    // The contains test comes first because operator[] would add an empty game for a player who
    // has none.
    Game* game = m_games.contains(account.user.userId) ? &m_games[account.user.userId] : nullptr;
    if (!game || game->roomId != roomId || game->stage != stage) {
        call.fail(GameServer::refused, "That is not the next move of this game");
        return nullptr;
    }
    return game;
}

Card SuperPokerService::draw(Game& game)
{
    // A fixed card is also taken out of the deck, or the same card could be drawn again later in
    // the game.
    if (!nextCards.isEmpty()) {
        const Card card = nextCards.takeFirst();
        game.deck->remove({card});
        return card;
    }
    return game.deck->draw();
}

void SuperPokerService::deal(const Call& call, Account& account, const PKJ1_Request& request)
{
    const bool isRoom = request.roomId == mainRoom || request.roomId == secondRoom;
    if (!isRoom || !betValues.contains(request.bet))
        return call.fail(GameServer::refused, "That bet is not on the table");
    // Comes before the balance test, so a win still held in the last game can help pay for this
    // bet. A deal then refused for lack of money has still ended that game.
    settle(account);
    const int moneyType = request.roomId == mainRoom ? MoneyType::Main : MoneyType::Second;
    Money& balance = account.balance(moneyType);
    if (balance < request.bet)
        return call.fail(3, "Not enough money to deal");
    balance -= request.bet;

    Game& game = m_games[account.user.userId];
    game = {Stage::Hold, request.roomId, moneyType, request.bet, 0, {}, {}, Deck(sandbox.random)};
    for (int i = 0; i < handSize; ++i)
        game.hand.append(draw(game));
    const HandClass handClass = classOf(game.hand);
    call.reply(PKJ1_Response{wireTexts(game.hand),
                             winningCards(game.hand),
                             int(handClass),
                             {1},
                             0,
                             account.user.userId,
                             account.user.m,
                             account.user.mk,
                             false});
}

void SuperPokerService::hold(const Call& call, Account& account, const PKJ8_Request& request)
{
    Game* game = gameIn(call, account, request.roomId, Stage::Hold);
    if (!game)
        return;
    // The selection holds the positions to keep, 0 to 4: with 0 and 3 selected, cards 1, 2 and 4
    // are replaced. The deck no longer has the dealt cards, so a discarded one cannot come back.
    for (int i = 0; i < handSize; ++i) {
        if (!request.selection.contains(i))
            game->hand[i] = draw(*game);
    }
    const HandClass handClass = classOf(game->hand);
    // The win is only noted here and reaches the balance in finish. A hand that wins nothing is
    // finished at once.
    game->win = payOf(game->bet, handClass);
    const bool canDouble = game->win > 0;
    if (canDouble)
        game->stage = Stage::Double;
    else
        finish(account, *game, historyText(game->hand));
    call.reply(PKJ8_Response{wireTexts(game->hand),
                             winningCards(game->hand),
                             int(handClass),
                             {2},
                             game->win,
                             account.user.userId,
                             account.user.m,
                             account.user.mk,
                             canDouble});
}

// Reads its flags from the stage and the win, so callers update both first. Unused places of the
// five are filled with the text "null".
PKJ6_Response SuperPokerService::doubleStep(const Account& account, const Game& game) const
{
    QStringList cards = wireTexts(game.guessed);
    while (cards.size() < handSize)
        cards.append("null");
    return {cards,    account.user.userId,        account.user.m, account.user.mk,
            game.win, game.stage == Stage::Guess, game.win > 0};
}

void SuperPokerService::startDouble(const Call& call, Account& account, const PKJ6_Request& request)
{
    Game* game = gameIn(call, account, request.roomId, Stage::Double);
    if (!game)
        return;
    game->stage = Stage::Guess;
    game->guessed.clear();
    // The guesses run on a new full deck, so cards of the hand may turn up again.
    game->deck = Deck(sandbox.random);
    call.reply(doubleStep(account, *game));
}

void SuperPokerService::guess(const Call& call, Account& account, const PKJ7_Request& request)
{
    Game* game = gameIn(call, account, request.roomId, Stage::Guess);
    if (!game)
        return;
    constexpr int middle = 7;
    const Card card = draw(*game);
    game->guessed.append(card);
    const int rank = card.CardNumber == 1 ? 14 : card.CardNumber; // the ace is high
    // A 7 fails either guess. With big set, a king (13) or an ace (14) is right and a 3 is wrong.
    const bool isRight = rank != middle && (rank > middle) == request.big;
    // The whole win is at stake each time: 100 becomes 200, then 400, and 3200 after the fifth
    // right guess, which ends the game and pays without a collect.
    game->win = isRight ? game->win * 2 : 0;
    if (!isRight || game->guessed.size() >= guessesAtMost)
        finish(account, *game, historyText(game->guessed));
    call.reply(doubleStep(account, *game));
}

void SuperPokerService::collect(const Call& call, Account& account, const PKJ9_Request& request)
{
    Game* game = m_games.contains(account.user.userId) ? &m_games[account.user.userId] : nullptr;
    // A player may stop before the first guess or between guesses, so two stages are accepted
    // here, where gameIn tests for one.
    if (!game || game->roomId != request.roomId || (game->stage != Stage::Double && game->stage != Stage::Guess))
        return call.fail(GameServer::refused, "There is nothing to collect");
    const Money win = game->win;
    const Money bet = game->bet;
    // Pays before the reply is built, so the balances in it include the win.
    finish(account, *game, historyText(game->hand));
    call.reply(PKJ9_Response{win, account.user.userId, account.user.m, account.user.mk, bet});
}

void SuperPokerService::finish(Account& account, Game& game, const QString& result)
{
    account.balance(game.moneyType) += game.win;
    sandbox.service<PlayLog>().record({.gameId = "PKJ",
                                       .roundId = QString::number(++m_round),
                                       .moneyType = game.moneyType,
                                       .resultText = result,
                                       .plays = {{.userId = account.user.userId,
                                                  .displayName = account.user.displayName,
                                                  .bets = {{0, game.bet}},
                                                  .win = game.win}}});
    // Idle keeps a game from being paid twice, since the later moves and settle all turn it away.
    game.stage = Stage::Idle;
}

void SuperPokerService::settle(Account& account)
{
    const auto game = m_games.find(account.user.userId);
    if (game == m_games.end() || game->stage == Stage::Idle)
        return;
    // A game left in Hold has no win yet, so the hand is paid as it lies; in Double or Guess the
    // win reached so far is paid.
    if (game->stage == Stage::Hold)
        game->win = payOf(game->bet, classOf(game->hand)); // drawn to with every card held
    finish(account, *game, historyText(game->hand));
}

} // namespace sandbox
