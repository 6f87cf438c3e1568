// A device that notes what the client asked of it, and does none of it.
#pragma once

#include "platform/device.h"

// Tests set reachable, unsafe and hasSms to choose the answers, and read the other fields to see
// what was asked.
struct FakeDevice : Device {
    bool reachable = true;
    QMargins unsafe;
    QStringList openedUrls;
    bool hasSms = true;
    QStringList composedSms; // "<number>: <text>"
    QString clipboard;
    bool hasQuit = false;

    DeviceFacts facts() const override
    {
        return {"device-1", "Test phone", "T1", "Android", "Android 14", {1280, 720}};
    }
    bool isNetworkReachable() const override { return reachable; }
    QMargins unsafeMargins() const override { return unsafe; }
    // Reports success for any address, so the client behaves as if it had opened.
    bool openUrl(const QUrl& url) override
    {
        openedUrls.append(url.toString());
        return true;
    }
    bool composeSms(const QString& number, const QString& text) override
    {
        // Without SMS the message is not noted, and the client is told so.
        if (hasSms)
            composedSms.append(number + ": " + text);
        return hasSms;
    }
    void copyToClipboard(const QString& text) override { clipboard = text; }
    // Only sets a flag, so the client keeps running and the test can look at it afterwards.
    void quit() override { hasQuit = true; }
};
