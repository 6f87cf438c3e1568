#include "games/slots/line/trial_spins.h"

#include "engine/random.h"
#include "network/line_slot_rules.h"

namespace {

constexpr int listSize = 60;
constexpr quint32 seed = 20'171;

} // namespace

QList<SLO1_Response> trialSpins(const QString& code)
{
    using namespace line_slot;
    const Symbols symbols = symbolsOf(code);
    Random random(seed);
    QList<int> allLines;
    for (int line = 0; line < lineCount; ++line)
        allLines << line;

    // Ordinary faces, with now and then a line laid in so that trial play shows what a win looks like.
    QList<SLO1_Response> spins;
    while (spins.size() < listSize) {
        QList<QList<int>> faces(reelCount);
        for (QList<int>& reel : faces)
            for (int row = 0; row < rowCount; ++row)
                reel << random.between(0, symbols.ordinary);
        if (spins.size() % 4 == 0) {
            const int line = random.between(0, lineCount - 1);
            const int symbol = random.between(1, symbols.ordinary);
            const int length = random.between(3, spins.size() % 20 == 0 ? 5 : 4);
            for (int reel = 0; reel < length; ++reel)
                faces[reel][lines[line][reel]] = symbol;
        }
        const Outcome outcome = evaluate(code, faces, allLines, 1);
        if (outcome.isJackpot || outcome.opensBonus || outcome.freeSpins > 0)
            continue;
        spins.append({.results = faces, .win = outcome.win, .resultType = 3, .lineResults = outcome.lines});
    }
    // The biggest wins go until the list pays back no more than it takes.
    const auto paid = [&] {
        Money sum = 0;
        for (const SLO1_Response& spin : spins)
            sum += spin.win;
        return sum;
    };
    while (paid() > Money(spins.size()) * lineCount) {
        const auto biggest = std::ranges::max_element(spins, {}, &SLO1_Response::win);
        spins.erase(biggest);
    }
    return spins;
}
