/*
 * Turns the command line into the options a Client is built from. Settings come from the named
 * file or else from the caller's fallback, then the language and the data folder are checked, and
 * the first problem ends the process. A QCoreApplication must exist before the call, since the
 * parser reads its arguments.
 */
#include "app/command_line.h"

#include "ui/language_manager.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

namespace {

// Leaves at once, without running destructors or exit handlers.
[[noreturn]] void fail(const QString& error)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(error));
    std::_Exit(2);
}

} // namespace

ClientOptions optionsFromCommandLine(const QString& description, const std::function<QJsonObject()>& fallbackSettings)
{
    const QCommandLineOption settingsFile("settings", "The JSON settings of a deployment.", "FILE");
    const QCommandLineOption data("data", "Where the settings store and the caches are kept.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption language("language", "The language to use from now on: ca or en.", "CODE");
    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addOptions({settingsFile, data, language});
    parser.process(*QCoreApplication::instance());

    QString error;
    // The fallback is called only without --settings, so a caller may make it fatal.
    const std::optional<AppSettings> settings = parser.isSet(settingsFile)
                                                    ? AppSettings::loadFile(parser.value(settingsFile), error)
                                                    : AppSettings::load(fallbackSettings(), error);
    if (!settings)
        fail(error);
    if (parser.isSet(language) && !LanguageManager::lstLanguage.contains(parser.value(language)))
        fail("there is no language \"" + parser.value(language) + "\"");
    if (!QDir().mkpath(parser.value(data)))
        fail("cannot make the data folder " + parser.value(data));
    // Without --language the value is empty, which keeps the stored language.
    return {*settings, parser.value(data), parser.value(language), desktopServices(parser.value(data))};
}
