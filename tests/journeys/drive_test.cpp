/*
 * Runs portal-drive as a separate process, feeds it commands on its standard input and checks that
 * each is answered, in order, by one JSON line telling whether it worked.
 */
#include "support/printers.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString program(const QString& name)
{
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

TEST(Drive, AnswersEachCommandWithOneJsonLine)
{
    const QTemporaryDir data;
    // Each command comes with the "ok" it should be answered with. Failing ones stand before good
    // ones to show that a refusal does not end the session; quit must come last, as the test waits
    // for the process to finish.
    const std::pair<QString, bool> commands[] = {
        {"wait 0.1", true},
        {"texts", true},
        {"controls", true},
        {"screens", true},
        {"pause", true},
        {"resume", true},
        {"tap nothing", false},
        {"tap no such choice", false},
        {"type nothing x", false},
        {"drag x", false},
        {"drag nothing nan 0", false},
        {"open nothing", false},
        {"dance", false},
        {"shot " + data.filePath("a.png"), true},
        {"quit", true},
    };
    QProcess drive;
    drive.start(program("portal-drive"), {"--data", data.path(), "--language", "en"});
    for (const auto& [command, ok] : commands)
        drive.write(command.toUtf8() + '\n');
    ASSERT_TRUE(drive.waitForFinished(120'000));
    EXPECT_TRUE(drive.exitStatus() == QProcess::NormalExit && drive.exitCode() == 0)
        << QString(drive.readAllStandardError());

    for (const auto& [command, ok] : commands) {
        // If an answer is missing, the line is empty and "ok" is undefined, which equals neither
        // true nor false, so the check fails.
        const QJsonDocument answer = QJsonDocument::fromJson(drive.readLine());
        EXPECT_EQ(answer["ok"], QJsonValue(ok)) << command;
        if (command == u"tap no such choice") {
            EXPECT_EQ(answer["error"], QJsonValue("nothing named \"no such choice\" is visible"))
                << "the name is the rest";
        }
        if (command.startsWith("drag")) {
            EXPECT_TRUE(answer["error"].toString().startsWith("usage")) << command << " is no distance";
        }
    }
    // An image that cannot be loaded has no size, so this also proves that the file was written.
    EXPECT_EQ(QImage(data.filePath("a.png")).size(), QSize(1280, 720));
}

} // namespace
