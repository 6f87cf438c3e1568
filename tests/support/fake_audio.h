// A loudspeaker that notes what it was asked to play.
#pragma once

#include "platform/audio.h"

#include <QFileInfo>

struct FakeAudio : Audio {
    QStringList played; // "<group>/<file name without its ending>"
    QStringList files;  // the same, as the paths of the files
    QStringList stoppedGroups;
    QString music;
    double musicVolume = 1;

    void playEffect(const QString& group, const QString& file) override
    {
        played.append(group + u'/' + QFileInfo(file).baseName());
        files.append(file);
    }
    void stopGroup(const QString& group) override { stoppedGroups.append(group); }
    void playMusic(const QString& file) override { music = QFileInfo(file).baseName(); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
};
