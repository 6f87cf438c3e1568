/*
 * Copies the pattern character by character, putting the value of that index where a single digit
 * stands in braces.
 */
#include "engine/text_format.h"

QString fillPlaces(const QString& pattern, const QStringList& values)
{
    QString text;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool isPlace = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        // A place holds one digit, so {10} is copied unchanged.
        const int index = isPlace ? pattern[i + 1].digitValue() : -1;
        if (index >= 0 && index < values.size()) {
            text += values[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
