/*
 * Builds the settings of a run by laying a JSON object of overrides on top of the built-in
 * defaults, then checking the result. loadFile parses a file and hands its object to load, which
 * gives back either complete settings or nothing, with the reason in `error`. Values are checked
 * after both layers are read, so a bad default is caught as well.
 */
#include "config/app_settings.h"

#include "engine/text_format.h"
#include "platform/data_folder.h"

#include <QFileInfo>

namespace {

QString problemWith(const AppSettings& settings)
{
    if (settings.currentServer < 0 || settings.currentServer > 4)
        return R"(the setting "currentServer" must be 0 to 4)";
    // Both counts are needed: seven ASCII letters and an "é" make 8 UTF-16 units but 9 bytes of
    // UTF-8.
    if (settings.xorKey.size() != 8 || settings.xorKey.toUtf8().size() != 8)
        return R"(the setting "xorKey" must be 8 ASCII characters)";
    if (settings.lobby != u"tile" && settings.lobby != u"tabbed")
        return R"(the setting "lobby" must be "tile" or "tabbed")";
    return {};
}

} // namespace

std::optional<AppSettings> AppSettings::load(const QJsonObject& overrides, QString& error)
{
    const QJsonObject defaults = json::parseValue(readFile(":/default_settings.json")).toObject();
    for (const QString& key : overrides.keys()) {
        if (!defaults.contains(key)) {
            error = formatText(R"(there is no setting "{0}")", key);
            return std::nullopt;
        }
    }

    AppSettings settings;
    QString badKey;
    // The defaults go first so that the overrides win. Success assigns an empty text, which also
    // clears whatever the caller left in `error`; the return below depends on that.
    if (json::read(defaults, settings, &badKey) && json::read(overrides, settings, &badKey))
        error = problemWith(settings);
    else
        error = formatText(R"(the setting "{0}" has a value of the wrong type)", badKey);
    return error.isEmpty() ? std::optional(settings) : std::nullopt;
}

std::optional<AppSettings> AppSettings::loadFile(const QString& path, QString& error)
{
    const QJsonValue overrides = json::parseValue(readFile(path));
    std::optional<AppSettings> settings;
    if (!QFileInfo(path).isReadable())
        error = "cannot be read";
    else if (!overrides.isObject())
        error = "is not a JSON object";
    else
        settings = load(overrides.toObject(), error);
    if (!settings)
        error.prepend(path + ": ");
    return settings;
}
