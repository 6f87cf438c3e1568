// Money and clock texts, and small text conversions.
#pragma once

#include "core/money.h"

#include <QVariant>

#include <concepts>

namespace StringClass {

// In full: 1.234.567
QString FormatFormMoney(Money money);
// Cut towards zero.
QString FormatFormMoney(std::floating_point auto money)
{
    constexpr double limit = 9.2e18;
    return FormatFormMoney(money == money ? Money(qBound(-limit, double(money), limit)) : Money(0));
}

// Short: 1,23M
QString FormatMoney(Money money);
inline QString FormatShortMoney(Money money)
{
    return FormatMoney(money);
}

// 01:05 or 01:02:05; whole days are dropped.
QString ConvertSecondToTime(double currentTime, bool hasHours = false);

bool IsIPv4(const QString& host);
QString RemoveMultiSpace(const QString& input);
QString RemoveSpace(const QString& input);

QString ConvertNullableObject(const QVariant& input);
int ConvertNullableObjectToInt(const QVariant& input);
qint64 ConvertNullableObjectToLong(const QVariant& input);
float ConvertNullableObjectToFloat(const QVariant& input);

QString ConvertJsonToUnicode(const QString& jsonString);
QString ConvertUniCodeToJson(const QString& unicodeString);
QString HtmlEncode(const QString& text);
QString HtmlDecode(QString text);

// 32 lower-case hexadecimal digits.
QString md5Hex(const QString& text);

} // namespace StringClass
