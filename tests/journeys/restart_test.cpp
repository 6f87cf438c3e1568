// Whatever the last run left in the data folder, the next start reaches the lobby: after a corrupt settings store,
// cached bundle or picture, and after the process was killed at any moment.

#include "platform/data_folder.h"
#include "platform/settings_store.h"
#include "session/scene_base.h"
#include "support/journey.h"
#include "ui/pictures/picture_cache.h"
#include "ui/scene_manager.h"

#include <QBuffer>
#include <QDirIterator>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

#include <csignal>

namespace {

class Restart : public Journey {
protected:
    QImage fetchPicture()
    {
        const Future<QImage> picture = PictureCache::WWWCacheOrDownload(sandbox.web.url("cat.png"));
        return waitUntil([&] { return picture.isReady(); }) ? picture.value() : QImage();
    }

    // Every file of the data folder, by its name there.
    QStringList storedFiles() const
    {
        QStringList files;
        for (QDirIterator each(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories); each.hasNext();)
            files << QDir(dataFolder.path()).relativeFilePath(each.next());
        return files;
    }
    qsizetype bundleFetches() const
    {
        qsizetype count = 0;
        for (const QString& file : storedFiles()) {
            if (file.startsWith("bundles/"))
                count += sandbox.web.requests("bundles/en/Android/" + QUrl::fromPercentEncoding(file.mid(8).toUtf8()))
                             .size();
        }
        return count;
    }
};

TEST_F(Restart, ACorruptStoreBundleOrPictureIsDroppedAndTheNextStartIsWhole)
{
    QImage cat(60, 40, QImage::Format_RGB32);
    cat.fill(Qt::darkCyan);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    cat.save(&png, "png");
    sandbox.web.on("cat.png", [bytes = png.data()](const sandbox::WebCall& call) { call.reply(bytes); });

    startLoggedIn();
    SettingsStore::Instance().setText("lastTab", "kept until the file rots");
    EXPECT_FALSE(fetchPicture().isNull());
    closeClient();
    const QStringList files = storedFiles();
    ASSERT_TRUE(files.contains("settings.json"));
    ASSERT_GE(files.size(), 4) << files.join(u' ').toStdString(); // the store, two bundles and the picture
    ASSERT_TRUE(std::ranges::any_of(files, [](const QString& file) { return file.startsWith("bundles/"); }));

    // Each file in one of the ways a disk or a killed writer leaves it.
    const QByteArray rotten[] = {"", "{\"cut", QByteArray(4096, '\0'), "[1,2]",
                                 QByteArray::fromHex("89504e470d0a1a0a")};
    for (qsizetype index = 0; index < files.size(); ++index)
        writeFileAtomically(dataFolder.filePath(files[index]), rotten[index % std::size(rotten)]);
    writeFileAtomically(dataFolder.filePath("settings.json"), "{\"lastTab\": \"cut");
    const qsizetype fetchedBefore = bundleFetches();

    startLoggedIn();
    EXPECT_EQ(SceneManager::activeName(), SceneBase::lobbyScene);
    EXPECT_FALSE(SettingsStore::Instance().hasKey("lastTab"));
    EXPECT_GT(bundleFetches(), fetchedBefore);
    EXPECT_TRUE(waitFor("logout"));
    EXPECT_TRUE(fetchPicture().isNull());
    EXPECT_EQ(fetchPicture().pixelColor(5, 5), QColor(Qt::darkCyan));
    EXPECT_EQ(sandbox.web.requests("cat.png").size(), 2);
}

// The real program on the real clock, killed at moments spread over its start and its first seconds in the lobby.
TEST(RestartAfterKill, TheNextStartReachesTheLobby)
{
    const QTemporaryDir data;
    const QString drive = QCoreApplication::applicationDirPath() + "/portal-drive";
    const QStringList arguments{"--data", data.path(), "--language", "en"};
    for (const int afterMs : {150, 400, 900, 1600, 2500, 4000}) {
        QProcess run;
        run.start(drive, arguments);
        ASSERT_TRUE(run.waitForStarted());
        run.write("wait 60\n");
        QThread::msleep(afterMs);
        ::kill(pid_t(run.processId()), SIGKILL);
        ASSERT_TRUE(run.waitForFinished(30'000));
    }

    // However slowly it starts on a busy machine.
    QProcess last;
    last.start(drive, arguments);
    QString scene;
    for (int second = 0; second < 90 && scene != SceneBase::lobbyScene; ++second) {
        last.write("wait 1\ntexts\n");
        for (int line = 0; line < 2; ++line) {
            while (!last.canReadLine() && last.waitForReadyRead(30'000)) {
            }
            scene = QJsonDocument::fromJson(last.readLine())["scene"].toString();
        }
    }
    EXPECT_EQ(scene, SceneBase::lobbyScene);
    last.write("quit\n");
    ASSERT_TRUE(last.waitForFinished(60'000));
    EXPECT_EQ(last.exitCode(), 0) << QString(last.readAllStandardError());
}

} // namespace
