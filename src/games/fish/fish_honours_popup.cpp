/*
 * Fills three boards, each with its own table, row type and request, and shows one at a time. The
 * tab handlers set in AwakeView do the switching: the tab turned on shows its table and loads it
 * afresh. ShowHonours opens the dialog on the big wins, through that same handler when their tab
 * is not yet on.
 */
#include "games/fish/fish_honours_popup.h"

#include "config/server_configs.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_columns.h"
#include "games/fish/fish_rules.h"
#include "ui/language_manager.h"
#include "views/common/tables/columns.h"

using namespace fish_columns;

QString FishHonoursPopup::winLabel(int type)
{
    // Any type other than the two gives an empty text, so the row's label cell stays blank.
    return type == FisWinType::Big ? QString("Big Win") : type == FisWinType::Super ? QString("SUPER WIN") : QString();
}

// The number column shows a row's place in the loaded list, not a field of the row. The jackpot
// board's label is the same on each row, while the big wins board takes its label from the row's
// type.
FishHonoursPopup::FishHonoursPopup()
    : jackpots(this, "jackpotTable",
               {number<FIS6_Response>(),
                day<FIS6_Response>(),
                columns::text("name", text("COLUMN_PLAYER", "Player"), &FIS6_Response::displayName, 4),
                columns::money("won", text("COLUMN_WON", "Won"), &FIS6_Response::win),
                columns::money("bet", text("COLUMN_BET", "Bet"), &FIS6_Response::bulletType, 2),
                {{"label", "", 2}, [](const FIS6_Response&, int) { return Cell{.text = "JACKPOT", .bold = true}; }}}),
      bigWins(this, "bigWinTable",
              {number<FIS7_Response>(),
               day<FIS7_Response>(),
               columns::text("name", text("COLUMN_PLAYER", "Player"), &FIS7_Response::displayName, 4),
               columns::money("won", text("COLUMN_WON", "Won"), &FIS7_Response::win),
               columns::money("bet", text("COLUMN_BET", "Bet"), &FIS7_Response::bulletType, 2),
               {{"label", "", 2},
                [](const FIS7_Response& row, int) { return Cell{.text = winLabel(row.type), .bold = true}; }}}),
      event(this, "eventTable",
            {number<FIS8_Response>(),
             columns::text("name", text("COLUMN_PLAYER", "Player"), &FIS8_Response::displayName, 4),
             columns::money("won", text("COLUMN_WON", "Won"), &FIS8_Response::win),
             columns::text("gift", text("FISH_HONOUR_GIFT", "Prize"), &FIS8_Response::gift),
             columns::text("price", text("FISH_HONOUR_PRICE", "Value"), &FIS8_Response::price)})
{
}

void FishHonoursPopup::AwakeView()
{
    UIPopUp::AwakeView();
    // A tab asks for its list each time it is chosen.
    const auto choose = [this](QQuickItem* shown) {
        for (QQuickItem* list : {(QQuickItem*)jackpots.get(), (QQuickItem*)bigWins.get(), (QQuickItem*)event.get()})
            list->setVisible(list == shown);
    };
    // The handler keeps its own copy of choose, which is a local of AwakeView and gone by the time
    // a tab is tapped.
    tabJackpots->onValueChanged.add(this, [this, choose](bool on) {
        if (on) {
            choose(jackpots.get());
            jackpots.load<FISTopJPApi>();
        }
    });
    tabBigWins->onValueChanged.add(this, [this, choose](bool on) {
        if (on) {
            choose(bigWins.get());
            bigWins.load<FISTopBigWinApi>();
        }
    });
    tabEvent->onValueChanged.add(this, [this, choose](bool on) {
        if (on) {
            choose(event.get());
            event.load<FISTopEventApi>();
        }
    });
}

void FishHonoursPopup::ShowHonours()
{
    ShowDialog();
    // Turning on a tab that is already on is not relied on to call its handler, so this branch
    // loads the list and hides the other two itself.
    if (tabBigWins->isOn()) {
        bigWins.load<FISTopBigWinApi>();
        jackpots->setVisible(false);
        event->setVisible(false);
    } else {
        tabBigWins->setOn(true);
    }
}
