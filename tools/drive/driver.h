// Works the running client as a player would, with real pointer and key events. Shared by portal-drive and journeys.
//
// A name is an objectName, or a path of them such as "registerForm/password". Sizes are design units, y downwards.
#pragma once

#include <QImage>
#include <QQuickItem>

#include <functional>

class Driver {
public:
    struct Text {
        QString name;
        QString text;
    };
    struct DrawnText {
        QString name;
        QString text;
        double size; // the pixels of its letters as drawn, at the design size, after any shrinking to fit
    };
    struct ControlBox {
        QString name;
        QRectF box;
    };

    // `wait` lets the client run for that many seconds.
    explicit Driver(std::function<void(double seconds)> wait) : m_wait(std::move(wait)) {}

    // What is visible, from the bottom up.
    QList<Text> texts() const;
    QList<DrawnText> drawnTexts() const;
    QList<ControlBox> controls() const;
    // A text as a player reads it: without the zero-width spaces at which a Khmer text may break.
    static QString asRead(QString text) { return text.remove(u'\u200B'); }
    // The topmost visible item of that name, or null.
    QQuickItem* find(const QString& name) const;

    // Each is false when nothing of that name is visible. A tap returns once the button has bounced and fired.
    bool tap(const QString& name);
    bool type(const QString& name, const QString& text);
    bool drag(const QString& name, QPointF distance);
    // Scrolls the list that holds an item of that name until it shows, as a player would before tapping it; false
    // when no such item lies in a list that scrolls. A tap does this by itself.
    static bool reveal(const QString& name);
    // The halves of a tap, for holding a control down.
    bool press(const QString& name);
    void release();

    QImage shot() const;

    // Brings every layout of the client's window, or of another, up to date, as Qt does before it draws.
    static void layOut();
    static void layOut(QQuickWindow* window);

private:
    std::function<void(double)> m_wait;
    QPoint m_pointer;
};

// Call before the application is made.
void useNoDisplay();
// Lets a client on the real clock run for that long, as a Driver's `wait`.
void runOnRealClock(double seconds);
