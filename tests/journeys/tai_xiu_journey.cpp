#include "journeys/tai_xiu_journey.h"

#include "hub/top_manager.h"

void TaiXiuJourney::sitDown()
{
    table.botsPlay = false;
    startLoggedIn();
    TopManager::ShowGameMiniTaiXiu();
    waitFor("betBig");
    waitForStep(TXMState::NewRound);
    waitForStep(TXMState::Bet);
}

void TaiXiuJourney::waitForStep(const char* step)
{
    waitUntil([&] { return table.step() == step; }, 60);
    frames(3);
}

void TaiXiuJourney::bet(const QString& side, Money amount)
{
    tap(side);
    if (!isShown("key0"))
        tap("betOther");
    for (const QChar digit : QString::number(amount))
        tap(QString("key") + digit);
    tap("confirmBet");
    frames(5);
}
