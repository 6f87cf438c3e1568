/*
 * Each sound is one named variation of the group that define() ties to its bundle; only gunShot
 * chooses among several.
 */
#include "games/fish/fish_sound.h"

#include "ui/sound/audio_manager.h"

#include <algorithm>
#include <array>

namespace fish::sound {

namespace {

void play(const QString& variation)
{
    AudioManager::PlaySoundInGroup(group, variation);
}

} // namespace

void define()
{
    AudioManager::defineGroup(group, "scene/banca");
}

void coin()
{
    play(QStringLiteral("Chet_ca"));
}

void bigFishKill()
{
    play(QStringLiteral("BigFishKill"));
}

void fishX()
{
    play(QStringLiteral("caX"));
}

void gunShot(int level)
{
    // Built at the first shot and kept, so rapid fire puts no new names together.
    static const std::array<QString, gunSounds> names = [] {
        std::array<QString, gunSounds> each;
        for (int i = 0; i < gunSounds; ++i)
            each[std::size_t(i)] = "Sung_" + QString::number(i + 1);
        return each;
    }();
    // Level 0 plays Sung_1 and level 4 or more Sung_5; the clamp keeps the index inside the array.
    play(names[std::size_t(std::clamp(level, 0, gunSounds - 1))]);
}

void fanfare()
{
    play(QStringLiteral("NoHu3"));
}

void click()
{
    play(QStringLiteral("Button"));
}

void close()
{
    play(QStringLiteral("Close"));
}

} // namespace fish::sound
