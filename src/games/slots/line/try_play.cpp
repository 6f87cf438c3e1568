/*
 * Parses the bundled list once, on the first call, and then lends references into that one static
 * object, so callers share the lists and copy nothing.
 */
#include "games/slots/line/try_play.h"

#include "core/json.h"
#include "platform/data_folder.h"

const TryPlayData& tryPlayData()
{
    static const TryPlayData data =
        json::parse<TryPlayData>(readFile(":/bundles/builtin/slots/try_play.json")).value_or(TryPlayData{});
    return data;
}

const QList<SLO1_Response>& tryPlayResponses(GameEnum game)
{
    switch (game) {
    case GameEnum::SlotMachine45:
        return tryPlayData().s45;
    case GameEnum::SlotMachine345:
        return tryPlayData().s20;
    default:
        return tryPlayData().slo;
    }
}
