/*
 * Builds and reads the table's short texts: icon marks in chat, signed money changes and tidied
 * chat lines. iconNumber undoes iconChat for numbers of 1 or more.
 */
#include "games/tienlen/tlmn_table.h"

#include "core/string_class.h"

#include <QRegularExpression>

namespace TLMNText {

QString iconChat(int number)
{
    return iconMarker + QString::number(number) + iconMarker;
}

bool isMarked(const QString& text)
{
    return text.startsWith(iconMarker) && text.endsWith(iconMarker);
}

std::optional<int> iconNumber(const QString& text)
{
    if (!isMarked(text))
        return std::nullopt;
    bool ok = false;
    // All markers are removed, not just the outer two, and toInt clears the flag for an empty
    // rest, so "|" and "||" give nullopt.
    const int number = QString(text).remove(iconMarker).toInt(&ok);
    return ok && number >= 1 ? std::optional(number) : std::nullopt;
}

QString balanceChange(Money change)
{
    return (change >= 1 ? "+" : "") + StringClass::FormatFormMoney(change);
}

QString cleanChat(const QString& typed)
{
    static const QRegularExpression lineBreaks("[\r\n]+");
    static const QRegularExpression spaces("[ ]+");
    return QString(typed).replace(lineBreaks, "\r\n").replace(spaces, " ");
}

} // namespace TLMNText
