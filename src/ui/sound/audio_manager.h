// Sound effects, the background music, and the player's switch for both.
#pragma once

#include "engine/singleton.h"
#include "engine/tween.h"

#include <QSet>

class AudioManager : public QObject, public Singleton<AudioManager> {
    Q_OBJECT

public:
    // The names of the values are the names of the groups and of the sounds.
    enum class SoundGroup { Sound, Emo };
    Q_ENUM(SoundGroup)
    enum class SoundType {
        ButtonClick,
        ChipFly,
        ShakeDices,
        OpenTreasure,
        MenuLogin,
        Win,
        Lose,
        ExpUp,
        FightBoss,
        FightBossSuccess,
    };
    Q_ENUM(SoundType)
    enum class SoundTheme { InGame, Lobby };

    AudioManager();

    // The player's stored choice, which holds from the start of the run. Storing it also applies it.
    static bool isSoundOn();
    static void setSoundOn(bool isOn);
    // Switches all sound without storing anything. Nothing else makes a sound heard while it is off.
    static void EnableSound(bool isEnable);

    static void PlaySound(SoundGroup soundGroup, SoundType soundType);
    static void PlaySoundInGroup(const QString& groupName, const QString& variationName);
    // The group's variations are then the bundle's sounds named "<prefix><variation>", and not the built-in ones.
    static void defineGroup(const QString& groupName, const QString& bundle, const QString& prefix = {});
    static void stopGroup(const QString& groupName);
    static void muteGroup(const QString& groupName, bool isMuted);

    static void PlayTheme(SoundTheme soundTheme);
    // A playlist is a built-in sound, or "<bundle>/<sound>". The one that is playing plays on; an empty name is
    // silence.
    static void PlaySoundInPlaylist(const QString& playlistName);
    static void setPlaylistMasterVolume(double volume);
    // Apart from the master volume: the music is as loud as the two multiplied.
    static void fadePlaylistTo(double volume, double duration);

private:
    void applyMusicVolume() const;

    bool m_isEnabled;
    QHash<QString, QString> m_groupPaths;
    QHash<QString, QHash<QString, QString>> m_files; // each group's sounds played so far, by variation
    QSet<QString> m_mutedGroups;
    QString m_playlist;
    double m_playlistMasterVolume = 1;
    double m_playlistVolume = 1;
    Tween m_fade;
};

using SoundGroup = AudioManager::SoundGroup;
using SoundType = AudioManager::SoundType;
using SoundTheme = AudioManager::SoundTheme;
