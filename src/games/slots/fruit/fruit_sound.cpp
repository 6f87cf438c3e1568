/*
 * Maps a machine's sound calls onto AudioManager groups named prefix plus group, so machines with
 * different prefixes play and stop their sounds apart. The constructor defines the groups before
 * anything is played, and several sounds pick a random variation.
 */
#include "games/slots/fruit/fruit_sound.h"

#include "engine/random.h"
#include "ui/sound/audio_manager.h"

namespace {

const QStringList groups{"Common", "Bet", "Spin", "Result", "Win", "HuPho"};

} // namespace

FruitSound::FruitSound(QString prefix, const QString& bundle) : m_prefix(std::move(prefix))
{
    for (const QString& name : groups)
        AudioManager::defineGroup(group(name), bundle);
}

void FruitSound::play(const QString& name, const QString& variation) const
{
    AudioManager::PlaySoundInGroup(group(name), variation);
}

void FruitSound::StopSound(const QString& name) const
{
    AudioManager::stopGroup(group(name));
}

void FruitSound::WinTheme() const
{
    // Padded to two digits, so 7 plays "C07".
    play("Win", QString("C%1").arg(Random::Instance().between(1, 15), 2, 10, QChar('0')));
}

void FruitSound::LuckyLose() const
{
    common("LuckyLose" + QString::number(Random::Instance().between(1, 2)));
}

void FruitSound::BigSmallWin() const
{
    common("BigSmallWin" + QString::number(Random::Instance().between(1, 4)));
}

void FruitSound::BigSmallLose() const
{
    common("BigSmallLose" + QString::number(Random::Instance().between(1, 2)));
}
