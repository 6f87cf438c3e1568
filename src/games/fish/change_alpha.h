// A glow that breathes: its picture's alpha falls from an upper to a lower value and rises back, over and over, at a
// rate of its own. It draws the picture it is placed in, or the one it is given.
#pragma once

#include "engine/node.h"

#include <QPointer>

namespace fish {

class ChangeAlpha : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* image MEMBER image)
    Q_PROPERTY(double startValue MEMBER startValue)
    Q_PROPERTY(double endValue MEMBER endValue)
    Q_PROPERTY(double time MEMBER time)

public:
    bool rising() const { return isUp; }
    QQuickItem* target() const;

    QPointer<QQuickItem> image;
    double startValue = 1; // the upper alpha
    double endValue = 0;   // the lower alpha
    double time = 1;       // the rate: a fall takes (startValue - endValue)² / time seconds

protected:
    void onCreated() override { enableFrames(); }
    void onStarted() override;
    void onFrame(double seconds) override;

private:
    bool isUp = false;
};

} // namespace fish
