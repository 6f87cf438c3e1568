// Amounts that the player types into the wallet's forms.
#pragma once

#include "core/money.h"

#include <QString>

#include <optional>

namespace Amounts {

// A whole number above 0 that fits 64 bits, blanks around it allowed; nothing for anything else.
inline std::optional<Money> parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const QChar c : trimmed) {
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
    }
    bool ok = false;
    const Money amount = trimmed.toLongLong(&ok);
    if (!ok || amount <= 0)
        return std::nullopt;
    return amount;
}

} // namespace Amounts
