/*
 * Passes bonus steps to the attached bonus games; without them, enterBonus goes on to the free
 * spin check.
 */
#include "games/slots/bonus/slot_bonus_games.h"
#include "games/slots/line/slot_machine_main_view.h"

void SlotMachineMainView::enterBonus(const QString& miniGameId)
{
    if (bonus)
        bonus->enter(miniGameId);
    else
        CheckFreeSpin(0);
}

void SlotMachineMainView::bonusState(const SLO2_Response& state)
{
    if (bonus)
        bonus->SLOMiniGameEnterResponse(state);
}
