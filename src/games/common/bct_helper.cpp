/*
 * Turns the server's delimited texts into lists by splitting on the outer separator, then the
 * inner one, and converting each piece with a checked number parse. Malformed pieces do not stop a
 * reader. Where position carries meaning they become a placeholder, and wins, which carry their
 * own id, are dropped instead.
 */
#include "games/common/bct_helper.h"

#include <QStringList>

namespace BCTHelper {

QList<Money> parseLong(const QString& arr)
{
    QList<Money> values;
    if (arr.isEmpty())
        return values;
    for (const QString& item : arr.split(u'|')) {
        // Without a colon the index is -1, so mid(0) takes the whole item: "500" reads as 500.
        const qsizetype colon = item.indexOf(u':');
        bool isNumber = false;
        const Money value = item.mid(colon + 1).trimmed().toLongLong(&isNumber);
        // A bad item still takes its slot, so "1:500|x|3:800" gives 500, 0, 800 and the third
        // stays third.
        values.append(isNumber ? value : 0);
    }
    return values;
}

QList<SlotGameWin> parseSlotWins(const QString& arr)
{
    QList<SlotGameWin> wins;
    for (const QString& item : arr.split(u'|', Qt::SkipEmptyParts)) {
        const QStringList pair = item.split(u':');
        bool isId = false;
        bool isAmount = false;
        const int id = pair.value(0).trimmed().toInt(&isId);
        const Money value = pair.value(1).trimmed().toLongLong(&isAmount);
        if (pair.size() == 2 && isId && isAmount)
            wins.append({id, value});
    }
    return wins;
}

Card parseCard(const QString& v)
{
    const QStringList pieces = v.split(u'_');
    bool isNumber = false;
    bool isType = false;
    // value() gives an empty string for a missing piece, which fails the number parse, so a short
    // text needs no check before this.
    const Card card{pieces.value(0).trimmed().toInt(&isNumber), pieces.value(1).trimmed().toInt(&isType)};
    const bool exists = card.CardNumber >= 1 && card.CardNumber <= 13 && card.CardType >= 0 && card.CardType <= 3;
    return pieces.size() == 2 && isNumber && isType && exists ? card : Card{};
}

QList<Card> parseCards(const QString& s)
{
    QList<Card> cards;
    for (const QString& text : s.split(u'-', Qt::SkipEmptyParts))
        cards.append(parseCard(text));
    return cards;
}

QList<QList<Card>> parseCards(const QString& arr, int defaultSize)
{
    constexpr int cardsPerGroup = 3;
    QList<QList<Card>> groups;
    // Splitting an empty text would yield one empty piece and so one group, even for a defaultSize
    // of 0.
    if (!arr.trimmed().isEmpty()) {
        for (const QString& group : arr.split(u'|'))
            groups.append(parseCards(group).mid(0, cardsPerGroup));
    }
    // Groups are added first and filled afterwards, so the new ones get their blanks too:
    // "1_0-5_2" with a defaultSize of 2 becomes two cards and a blank, then three blanks.
    while (groups.size() < defaultSize)
        groups.append(QList<Card>());
    for (QList<Card>& group : groups) {
        while (group.size() < cardsPerGroup)
            group.append(Card{});
    }
    return groups;
}

QList<QList<bool>> parseHistory(const QString& history)
{
    QList<QList<bool>> gates;
    if (history.trimmed().isEmpty())
        return gates;
    // Empty gates are kept, unlike empty entries, so that the gates after them hold their index.
    for (const QString& gate : history.split(u';')) {
        QList<bool> wins;
        for (const QString& entry : gate.split(u',', Qt::SkipEmptyParts))
            wins.append(entry.trimmed() == u"1");
        gates.append(wins);
    }
    return gates;
}

} // namespace BCTHelper
