// The fixture of both online fruit machines' journeys: a logged-in player who opens a machine from its lobby tile,
// enters a room of a currency and buys credits, and whose balances are checked against the sandbox's.
#pragma once

#include "support/journey.h"

class FruitJourney : public Journey {
protected:
    FruitJourney(QString tile, QString room) : m_tile(std::move(tile)), m_room(std::move(room))
    {
        settings["IsShowWinUserMoney"] = true;
    }

    void openPage()
    {
        startLoggedIn();
        drag("tileScroll", -900, 0); // the machines' tiles are past the first screen
        wait(1);
        tapAndRest(m_tile);
        if (!isShown("enterRoom"))
            tapAndRest(m_tile); // after its download
        ASSERT_TRUE(waitFor("enterRoom"));
    }
    void enterAndBuyIn(const QString& currency = "currencyMain", const QString& price = "price0",
                       const QString& buyInShot = {})
    {
        tap(currency);
        tapAndRest("enterRoom");
        ASSERT_TRUE(waitFor("buyIn"));
        tap(price);
        if (!buyInShot.isEmpty())
            shot(buyInShot);
        tapAndRest("buyIn");
        ASSERT_TRUE(waitFor("play"));
    }
    // Held half a second: auto play.
    void holdPlay()
    {
        ASSERT_TRUE(driver.press("play"));
        wait(0.6);
        driver.release();
        wait(0.3);
    }
    void dropAndResume() { Journey::dropAndResume(m_room); }

private:
    QString m_tile;
    QString m_room;
};
