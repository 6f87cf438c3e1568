// Facts about the device, and the ways out of the app: links, the SMS composer, the clipboard.
#pragma once

#include <QMargins>
#include <QSize>
#include <QUrl>

struct DeviceFacts {
    QString uniqueId;
    QString name;
    QString model;
    QString platformName;
    QString operatingSystem;
    QSize screenSize;
};

// The desktop form. A phone or a test replaces what differs.
class Device {
public:
    virtual ~Device() = default;

    virtual DeviceFacts facts() const;
    // Unknown counts as reachable.
    virtual bool isNetworkReachable() const;
    // How much of the window a notch or rounded corners take away.
    virtual QMargins unsafeMargins() const { return {}; }

    // Hands any address to the system, so check one that came from outside first.
    virtual bool openUrl(const QUrl& url);
    // False when the device has no composer.
    virtual bool composeSms(const QString& /*number*/, const QString& /*text*/) { return false; }
    virtual void copyToClipboard(const QString& text);
    virtual void keepScreenAwake() {}
    virtual void quit();
};
