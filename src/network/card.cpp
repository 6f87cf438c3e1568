#include "network/card.h"

#include "engine/random.h"

std::optional<Card> Card::fromWire(const QString& text)
{
    if (text.size() != 2)
        return Card();
    const qsizetype rank = QStringView(u"0123456789abcdef").indexOf(text[0].toLower());
    const qsizetype suit = QStringView(u"0123456789").indexOf(text[1]);
    if (rank < 0 || suit < 0)
        return std::nullopt;
    return Card{int(rank), int(suit)};
}

Card Card::randomCard()
{
    return {Random::Instance().between(1, 13), Random::Instance().between(0, 3)};
}
