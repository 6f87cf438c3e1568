/*
 * Carries out one line of text as a command on the running program and reports the outcome as a
 * JSON object. runCommand cuts the line at blanks, tries the commands in turn and returns from the
 * first that matches. Taps, typing and drags go to the driver, while screens and pausing are
 * reached directly. Bad arguments and missing items come back as an error text.
 */
#include "drive/commands.h"

#include "hub/screens.h"
#include "platform/platform.h"
#include "ui/scene_manager.h"

#include <cmath>

namespace {

// The error is ignored on success and the values are dropped on failure, so callers can pass the
// error text without testing first.
QJsonObject answer(bool ok, const QString& error, QJsonObject values = {})
{
    if (!ok)
        return {{"ok", false}, {"error", error}};
    values.insert("ok", true);
    return values;
}

QJsonObject listTexts(const Driver& driver)
{
    QJsonArray texts;
    for (const auto& [name, text, size] : driver.drawnTexts())
        texts.append(QJsonObject{{"name", name}, {"text", text}, {"size", size}});
    return answer(true, {}, {{"scene", SceneManager::activeName()}, {"texts", texts}});
}

QJsonObject listControls(const Driver& driver)
{
    QJsonArray controls;
    for (const auto& [name, box] : driver.controls()) {
        const QRect at = box.toRect();
        controls.append(
            QJsonObject{{"name", name}, {"x", at.x()}, {"y", at.y()}, {"width", at.width()}, {"height", at.height()}});
    }
    return answer(true, {}, {{"controls", controls}});
}

} // namespace

QJsonObject runCommand(const QString& line, Driver& driver, const std::function<void(double)>& wait)
{
    // Splits at single blanks: "type Name hello there" gives "type", "Name" and "hello there", so
    // typed text may hold blanks.
    const QString command = line.section(u' ', 0, 0);
    const QString name = line.section(u' ', 1, 1);
    const QString rest = line.section(u' ', 2);
    const QString notVisible = "nothing named \"" + name + "\" is visible";

    if (command == u"texts")
        return listTexts(driver);
    if (command == u"controls")
        return listControls(driver);
    if (command == u"tap") {
        // The whole rest of the line, since a drop-down's choices are named by their texts.
        const QString whole = line.section(u' ', 1);
        // An empty name would match any control without a name, so it is refused before the driver
        // is asked.
        return answer(!whole.isEmpty() && driver.tap(whole), "nothing named \"" + whole + "\" is visible");
    }
    if (command == u"type")
        return answer(driver.type(name, rest), "no field named \"" + name + "\" is visible");
    if (command == u"drag") {
        bool hasX = false;
        bool hasY = false;
        const QPointF distance(rest.section(u' ', 0, 0).toFloat(&hasX), rest.section(u' ', 1).toFloat(&hasY));
        // The words "inf" and "nan" convert without error, hence the extra test for finite values.
        const bool isDistance = hasX && hasY && std::isfinite(distance.x()) && std::isfinite(distance.y());
        return isDistance ? answer(driver.drag(name, distance), notVisible) : answer(false, "usage: drag NAME DX DY");
    }
    if (command == u"screens")
        return answer(true, {}, {{"screens", QJsonArray::fromStringList(Screens::names())}});
    if (command == u"open")
        return answer(Screens::open(name), "there is no screen \"" + name + "\"");
    if (command == u"wait") {
        bool isNumber = false;
        const double seconds = name.toDouble(&isNumber);
        // The comparisons also turn away NaN and infinity, so the wait has an end.
        const bool ok = isNumber && seconds >= 0 && seconds <= 86400;
        if (ok)
            wait(seconds);
        return answer(ok, "usage: wait SECONDS");
    }
    if (command == u"shot") {
        // Takes the rest of the line, so the path may contain blanks.
        const QString file = line.section(u' ', 1);
        return answer(driver.shot().save(file), "cannot write \"" + file + "\"");
    }
    if (command == u"pause" || command == u"resume") {
        // Both commands fire the same signal, with true for pause and false for resume.
        platform().onPause.fire(command == u"pause");
        return answer(true, {});
    }
    // Quit does nothing here but answer ok; any other word that gets this far is unknown.
    return answer(command == u"quit", "there is no command \"" + command + "\"");
}
