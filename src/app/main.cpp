/*
 * Starts the program: the application object comes first because the option parser needs it, then
 * the client, then the loop that advances its clock.
 */
#include "app/command_line.h"
#include "engine/clock.h"
#include "engine/frame_loop.h"
#include "platform/speaker_audio.h"
#include "ui/screen/fps_display.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ClientOptions options =
        optionsFromCommandLine("The client of an online card and casino portal.", [] { return QJsonObject(); });
    options.services.audio = std::make_shared<SpeakerAudio>();
    Client client(options);

    // Only a suspended app is paused; a desktop window that merely loses the focus stays connected.
    QObject::connect(&application, &QGuiApplication::applicationStateChanged,
                     [wasPaused = false](Qt::ApplicationState state) mutable {
                         const bool isPaused = state == Qt::ApplicationSuspended;
                         // Fires only on a change: going from active to inactive is silent, and
                         // going on to suspended fires true once.
                         if (std::exchange(wasPaused, isPaused) != isPaused)
                             platform().onPause.fire(isPaused);
                     });

    // Declared after the client, so it is destroyed first and no tick outlives the client.
    const FrameLoop loop([](double seconds) { Clock::Instance().advance(seconds); });
    if (options.settings.debug)
        FPSDisplay::Instance();
    client.start();
    return QGuiApplication::exec();
}
