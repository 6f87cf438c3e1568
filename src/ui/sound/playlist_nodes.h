// Nodes that change the music for as long as the layout that holds them is shown.
#pragma once

#include "engine/node.h"
#include "ui/sound/audio_manager.h"

// UpdatePlaylist { enablePlaylist: "GameTheme"; disablePlaylist: "MainTheme" }
class UpdatePlaylist : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString enablePlaylist MEMBER EnablePlaylist)
    Q_PROPERTY(double enableMasterPlaylistVolume MEMBER EnableMasterPlaylistVolume)
    Q_PROPERTY(QString disablePlaylist MEMBER DisablePlaylist)

protected:
    void onActivated() override { play(EnablePlaylist, EnableMasterPlaylistVolume); }
    void onDeactivated() override { play(DisablePlaylist, 1); }

private:
    static void play(const QString& playlist, double volume)
    {
        AudioManager::PlaySoundInPlaylist(playlist);
        AudioManager::setPlaylistMasterVolume(volume);
    }

    QString EnablePlaylist;
    double EnableMasterPlaylistVolume = 1;
    QString DisablePlaylist;
};

// Fades the music out, and in again when it is hidden.
class StopPlaylistSound : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onActivated() override { AudioManager::fadePlaylistTo(0, fadeSeconds); }
    void onDeactivated() override { AudioManager::fadePlaylistTo(1, fadeSeconds); }

private:
    static constexpr double fadeSeconds = 1;
};
