// An amount of any currency. It never passes through a floating-point number.
#pragma once

#include <QtGlobal>

using Money = qint64;

// The values of a `moneyType`; they stay plain integers because the wire carries them so.
namespace MoneyType {
constexpr int Main = 0;
constexpr int Second = 1;
constexpr int FishCoins = 2;
} // namespace MoneyType
