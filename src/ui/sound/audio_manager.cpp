/*
 * Turns group, variation and playlist names into paths of WAV files in the bundles and hands them
 * to the platform's audio. Effects go through PlaySoundInGroup(), which drops them while sound is
 * off or their group is muted. Music keeps its track while sound is off and is silenced by volume
 * alone, so changes to the switch, the master volume or the fade end in applyMusicVolume().
 */
#include "ui/sound/audio_manager.h"

#include "platform/platform.h"
#include "platform/settings_store.h"

namespace {

// Stored as a mute flag, the reverse of isOn: 0 is on, 1 is off.
const QString muteKey = QStringLiteral("SoundMute");
const QString builtIn = QStringLiteral("builtin");

QString soundsOf(const QString& bundle)
{
    return ":/bundles/" + bundle + "/sounds/";
}

// The enumerator's own name becomes part of a path or the key of a group, so renaming one changes
// which file is looked for.
template <class Enum>
QString nameOf(Enum value)
{
    return QVariant::fromValue(value).toString();
}

} // namespace

AudioManager::AudioManager() : m_isEnabled(isSoundOn())
{
    // Called on this object, since Instance() is still being constructed here.
    applyMusicVolume();
}

bool AudioManager::isSoundOn()
{
    return SettingsStore::Instance().integer(muteKey) == 0;
}

void AudioManager::setSoundOn(bool isOn)
{
    EnableSound(isOn);
    SettingsStore::Instance().setInteger(muteKey, isOn ? 0 : 1);
    SettingsStore::Instance().save();
}

// Applies the switch without storing it; setSoundOn() does both.
void AudioManager::EnableSound(bool isEnable)
{
    Instance().m_isEnabled = isEnable;
    // Puts the master volume back to 1 and applies the new switch to the music, so it must follow
    // the assignment above.
    setPlaylistMasterVolume(1);
    if (!isEnable)
        platform().audio->stopAllEffects();
}

void AudioManager::PlaySound(SoundGroup soundGroup, SoundType soundType)
{
    PlaySoundInGroup(nameOf(soundGroup), nameOf(soundType));
}

void AudioManager::PlaySoundInGroup(const QString& groupName, const QString& variationName)
{
    AudioManager& self = Instance();
    if (!self.m_isEnabled || self.m_mutedGroups.contains(groupName))
        return;
    // A sound's file is named once, at its first play: a shot or a kill plays the same few again and again.
    QHash<QString, QString>& files = self.m_files[groupName];
    auto file = files.constFind(variationName);
    if (file == files.cend()) {
        // A group defined with bundle "a" and prefix "b/" plays "Hit" from
        // ":/bundles/a/sounds/b/Hit.wav"; an undefined group plays it from
        // ":/bundles/builtin/sounds/Hit.wav".
        const auto path = self.m_groupPaths.constFind(groupName);
        file = files.insert(variationName,
                            (path == self.m_groupPaths.cend() ? soundsOf(builtIn) : *path) + variationName + ".wav");
    }
    platform().audio->playEffect(groupName, *file);
}

void AudioManager::defineGroup(const QString& groupName, const QString& bundle, const QString& prefix)
{
    Instance().m_groupPaths.insert(groupName, soundsOf(bundle) + prefix);
    // The remembered paths were built from the former bundle and prefix, and would go on being
    // played.
    Instance().m_files.remove(groupName);
}

void AudioManager::stopGroup(const QString& groupName)
{
    platform().audio->stopGroup(groupName);
}

void AudioManager::muteGroup(const QString& groupName, bool isMuted)
{
    if (isMuted) {
        Instance().m_mutedGroups.insert(groupName);
        // Muting also cuts off what the group is playing; unmuting only lets later sounds through.
        stopGroup(groupName);
    } else {
        Instance().m_mutedGroups.remove(groupName);
    }
}

void AudioManager::PlayTheme(SoundTheme soundTheme)
{
    PlaySoundInPlaylist(soundTheme == SoundTheme::Lobby ? "MainTheme" : "GameTheme");
}

void AudioManager::PlaySoundInPlaylist(const QString& playlistName)
{
    // Asking for the playlist that is already set does not start its track again.
    if (std::exchange(Instance().m_playlist, playlistName) == playlistName)
        return;
    // What precedes the last slash is the bundle: "event/boss/Theme" gives
    // ":/bundles/event/boss/sounds/Theme.wav", while "MainTheme" comes from the built-in bundle.
    const QString bundle = playlistName.contains(u'/') ? playlistName.section(u'/', 0, -2) : builtIn;
    platform().audio->playMusic(soundsOf(bundle) + playlistName.section(u'/', -1) + ".wav");
}

void AudioManager::setPlaylistMasterVolume(double volume)
{
    Instance().m_playlistMasterVolume = volume;
    Instance().applyMusicVolume();
}

void AudioManager::fadePlaylistTo(double volume, double duration)
{
    AudioManager& self = Instance();
    // Two fades at once would both write the volume. The new one starts from the value that the
    // old one had reached, so there is no jump.
    self.m_fade.kill();
    self.m_fade = tween::value(&self, self.m_playlistVolume, volume, duration, [&self](double now) {
        self.m_playlistVolume = now;
        self.applyMusicVolume();
    });
}

void AudioManager::applyMusicVolume() const
{
    // A master volume of 0.5 and a playlist volume of 0.4 give 0.2. Both keep their values while
    // sound is off.
    platform().audio->setMusicVolume(m_isEnabled ? m_playlistMasterVolume * m_playlistVolume : 0);
}
