// The sounds of a fruit machine. Each machine names its sound groups with a prefix of its own ("SlotsMari",
// "SlotsMariHK") followed by the group: Common, Bet, Spin, Result, Win and HuPho.
#pragma once

#include "games/slots/fruit/fruit_rules.h"

#include <QString>

class FruitSound {
public:
    // The groups take their sounds from the bundle.
    FruitSound(QString prefix, const QString& bundle);

    void CashIn() const { common("CashIn"); }
    void ReceiveCoin() const { common("ReceiveCoin"); }
    void Bet(const QString& name) const { play("Bet", name); }
    void Spin(const QString& name) const { play("Spin", name); }
    void Result(fruit::Fruit fruit) const { play("Result", fruit::soundOf(fruit)); }
    void WinTheme() const;
    void LuckyWait(int index) const { common("Lucky" + QString::number(index)); }
    void LuckyBoom() const { common("LuckyBoom"); }
    void LuckyLose() const;
    // The second machine's lose sound of a Lucky that brought nothing.
    void LuckyLoseOne() const { common("BigSmallLose1"); }
    void BigSmall() const { common("BigSmall"); }
    void BigSmallWin() const;
    void BigSmallLose() const;
    void HuPho() const { play("HuPho", "HuPho"); }

    void StopSound(const QString& group) const;
    void StopWinSound() const { StopSound("Win"); }
    void StopCommonSound() const { StopSound("Common"); }
    void StopSpinSound() const { StopSound("Spin"); }
    void StopHuPho() const { StopSound("HuPho"); }

    QString group(const QString& name) const { return m_prefix + name; }

private:
    void common(const QString& variation) const { play("Common", variation); }
    void play(const QString& group, const QString& variation) const;

    QString m_prefix;
};
