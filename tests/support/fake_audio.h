// A loudspeaker that notes what it was asked to play.
#pragma once

#include "platform/audio.h"

#include <QString>

// A file's name without its folder and without all it has from its first dot, as QFileInfo::baseName() gives it, but
// with no look at the file: the fish room plays a few sounds at each of its busiest frames.
inline QString baseNameOf(const QString& path)
{
    const QStringView name = QStringView(path).sliced(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    return (dot < 0 ? name : name.first(dot)).toString();
}

struct FakeAudio : Audio {
    QStringList played; // "<group>/<file name without its ending>"
    QStringList files;  // the same, as the paths of the files
    QStringList stoppedGroups;
    QString music;
    double musicVolume = 1;

    void playEffect(const QString& group, const QString& file) override
    {
        played.append(group + u'/' + baseNameOf(file));
        files.append(file);
    }
    void stopGroup(const QString& group) override { stoppedGroups.append(group); }
    void playMusic(const QString& file) override { music = baseNameOf(file); }
    void setMusicVolume(double volume) override { musicVolume = volume; }
};
