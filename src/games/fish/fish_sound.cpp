#include "games/fish/fish_sound.h"

#include "ui/sound/audio_manager.h"

#include <algorithm>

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
    play("Chet_ca");
}

void bigFishKill()
{
    play("BigFishKill");
}

void fishX()
{
    play("caX");
}

void gunShot(int level)
{
    play("Sung_" + QString::number(std::clamp(level, 0, gunSounds - 1) + 1));
}

void fanfare()
{
    play("NoHu3");
}

void click()
{
    play("Button");
}

void close()
{
    play("Close");
}

} // namespace fish::sound
