/*
 * Maps event numbers to honour boards with their opening tabs, and builds the language keys of
 * event names. Some neighbouring numbers share one game and differ only in a second value counted
 * from the start of their run. Boards go on past totalMainEvent, so custom events up to 20 can
 * have one too.
 */
#include "views/lobby/social/events/event_boards.h"

#include "views/common/rankings/ranking_boards.h"

namespace events {

std::optional<EventBoard> boardOf(int event)
{
    using namespace RankingBoards;
    switch (event) {
    case 1:
        return EventBoard{TopTX(), TopTXTab::event};
    case 2:
        return EventBoard{TopHonorXDM(), 1};
    case 3:
        return EventBoard{Top3C(), 2};
    case 4:
        return EventBoard{TopFish(), 0};
    case 5:
        return EventBoard{TopTX(), TopTXTab::winningStreaks};
    case 6:
        return EventBoard{TopTDN(), 0};
    case 7:
        return EventBoard{TopFish(), 1};
    case 8:
    case 9:
    case 10:
        // The number subtracted must equal the first case of the run: event 9 gives 9 - 8 = 1.
        return EventBoard{TopHonorJackpot({GameEnum::SlotMachine, event - 8}), jackpotTab};
    case 11:
        return EventBoard{TopHonorJackpot({GameEnum::Slot33}), jackpotTab};
    case 12:
        return EventBoard{TopHonorJackpot({GameEnum::S3W}), jackpotTab};
    case 13:
        return EventBoard{TopHonorJackpot({GameEnum::S34}), jackpotTab};
    case 14:
    case 15:
    case 16:
        return EventBoard{TopHonorJackpot({GameEnum::SlotMachine45, event - 14}), jackpotTab};
    case 17:
    case 18:
    case 19:
        // Counts from 17, so event 19 gives 2.
        return EventBoard{TopHonorJackpot({GameEnum::SlotMachine345, event - 17}), jackpotTab};
    case 20:
        return EventBoard{TopBauCua(), 2};
    default:
        return std::nullopt;
    }
}

QString nameKeyOf(int event)
{
    // Event 3 gives "EVENT_NAME_3".
    return "EVENT_NAME_" + QString::number(event);
}

} // namespace events
