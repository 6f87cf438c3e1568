/*
 * Answers the device calls through Qt's desktop classes, asking the system anew each time and
 * keeping nothing between calls.
 */
#include "platform/device.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QScreen>

DeviceFacts Device::facts() const
{
    // The machine's own id is confidential, so the server only gets a digest that is of no use elsewhere.
    const QByteArray identity = "portal" + QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Half of the 32-byte digest is kept, which makes uniqueId 32 hex digits. A new host name
    // gives a new id. The screen size is in physical pixels: 1280 by 720 at a ratio of 1.5 becomes
    // 1920 by 1080.
    return {
        .uniqueId = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).left(16).toHex(),
        .name = QSysInfo::machineHostName(),
        .model = QSysInfo::currentCpuArchitecture(),
        .platformName = QSysInfo::kernelType(),
        .operatingSystem = QSysInfo::prettyProductName(),
        .screenSize = screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0),
    };
}

bool Device::isNetworkReachable() const
{
    // This must come first, as instance() is null until a backend has been loaded.
    if (!QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return true;
    return QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

bool Device::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void Device::copyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void Device::quit()
{
    QCoreApplication::quit();
}
