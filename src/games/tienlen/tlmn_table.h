// What the Tien Len table keeps between messages, and how it reads the texts that come with them. No widgets.
#pragma once

#include "core/money.h"

#include <QList>
#include <QString>

#include <optional>

// A deal gives each player this many cards.
constexpr int tienLenHandSize = 13;

// The own cards chosen for the next play, in the order they were chosen, each once.
class TLMNSelection {
public:
    void select(int cardId)
    {
        if (!m_ids.contains(cardId))
            m_ids.append(cardId);
    }
    void unselect(int cardId) { m_ids.removeOne(cardId); }
    void clear() { m_ids.clear(); }
    const QList<int>& ids() const { return m_ids; }
    bool isEmpty() const { return m_ids.isEmpty(); }

private:
    QList<int> m_ids;
};

namespace TLMNText {

// What marks a chat message as a quick icon: "|3|" is the third icon.
inline const QString iconMarker = QStringLiteral("|");

QString iconChat(int number);
// The number of the icon that a chat message stands for: it must begin and end with the marker and hold a number of
// 1 or more between them; nullopt for any other text, which is then shown as it is.
std::optional<int> iconNumber(const QString& text);
// Whether the message begins and ends with the marker, with or without a number between.
bool isMarked(const QString& text);

// "+1.500" for a gain, "-300" for a loss, "0" for nothing.
QString balanceChange(Money change);

// The chat's cleaning of a typed text: each run of line breaks becomes one "\r\n", each run of spaces one space.
QString cleanChat(const QString& typed);

} // namespace TLMNText
