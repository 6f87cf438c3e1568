#include "app/command_line.h"
#include "drive/commands.h"
#include "drive/gallery/gallery_view.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/cash_in_service.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <unistd.h>

namespace {

// The client runs on while a line is awaited. Nothing at the end of the input.
std::optional<QString> readLine()
{
    QByteArray line;
    QEventLoop loop;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte = 0;
        const bool isEnd = ::read(STDIN_FILENO, &byte, 1) != 1;
        if (isEnd || byte == '\n') {
            input.setEnabled(false);
            loop.exit(isEnd && line.isEmpty());
        } else if (byte != '\r') {
            line += byte;
        }
    });
    return loop.exec() == 0 ? std::optional(QString::fromUtf8(line)) : std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    useNoDisplay();
    QGuiApplication application(argc, argv);

    std::optional<sandbox::Sandbox> sandbox;
    Client client(
        optionsFromCommandLine("Runs the client without a display and works it by commands on standard input.", [&] {
            if (!sandbox.emplace(QRandomGenerator::global()->generate()).listen())
                qFatal("The sandbox cannot listen");
            sandbox->service<sandbox::CashInService>().stockShop();
            return sandbox->clientSettings();
        }));
    const FrameLoop loop([&](double seconds) {
        if (sandbox)
            sandbox->time.advance(seconds);
        Clock::Instance().advance(seconds);
    });
    GalleryView::registerScreen();
    client.start();

    Driver driver(runOnRealClock);
    while (const std::optional<QString> line = readLine()) {
        if (line->trimmed().isEmpty())
            continue;
        std::puts(QJsonDocument(runCommand(*line, driver, runOnRealClock)).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        if (line->trimmed() == u"quit")
            break;
    }
    return 0;
}
