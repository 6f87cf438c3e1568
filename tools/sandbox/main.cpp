/*
 * Runs the sandbox as a console program: it reads the options, builds the sandbox with its
 * services, opens both ports, writes the client's settings if asked and hands over to Qt's event
 * loop. The ports are opened before the settings are written, because with port 0 the real number
 * is known only then. A failure in either step ends the program with exit code 1.
 */
#include "engine/frame_loop.h"
#include "platform/data_folder.h"
#include "sandbox/sandbox.h"
#include "sandbox/services/cash_in_service.h"
#include "sandbox/services/golden_pig_service.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonDocument>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // it draws pictures but opens no window
    QGuiApplication application(argc, argv);

    const QCommandLineOption port("port", "The game server's port; 0 takes a free one.", "PORT", "8048");
    const QCommandLineOption webPort("web-port", "The web services' port; 0 takes a free one.", "PORT", "8080");
    const QCommandLineOption seed("seed", "Makes the dice repeatable.", "NUMBER");
    const QCommandLineOption settings("write-settings", "Writes the settings that point a client here.", "FILE");
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for the portal's servers, on this machine and with play money.");
    parser.addHelpOption();
    parser.addOptions({port, webPort, seed, settings});
    parser.process(application);

    // A seed that is not a number reads as 0, which still gives a repeatable run.
    sandbox::Sandbox sandbox(parser.isSet(seed) ? parser.value(seed).toUInt() : QRandomGenerator::global()->generate());
    // Text that is no number, or a number above 65535, converts to 0 and so takes a free port.
    if (!sandbox.listen(parser.value(port).toUShort(), parser.value(webPort).toUShort())) {
        qCritical("portal-sandbox: a port is in use");
        return 1;
    }
    if (parser.isSet(settings) &&
        !writeFileAtomically(parser.value(settings), QJsonDocument(sandbox.clientSettings()).toJson())) {
        qCritical("portal-sandbox: cannot write %s", qPrintable(parser.value(settings)));
        return 1;
    }
    qInfo("Sandbox: game server on port %d, web services at %s", sandbox.game.port(), qPrintable(sandbox.web.url()));
    qInfo("Log in as %s with the password %s", qPrintable(sandbox::Accounts::readyUserName),
          qPrintable(sandbox::Accounts::readyPassword));

    sandbox.service<sandbox::CashInService>().stockShop();
    // Half an hour after a pig is smashed or over, it is full again.
    sandbox.service<sandbox::GoldenPigService>().offerEvery(30 * 60);

    // Rounds and other timed work move only as this callback advances the sandbox's time, so the
    // loop must live until exec returns.
    const FrameLoop loop([&](double seconds) { sandbox.time.advance(seconds); });
    return QGuiApplication::exec();
}
