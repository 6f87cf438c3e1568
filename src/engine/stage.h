// The window, the canvas that scales the design size into it, and the layers that nodes are placed on.
#pragma once

#include "engine/event.h"
#include "engine/singleton.h"

#include <map>

class QQmlEngine;
class QQuickWindow;

class Stage : public QObject, public Singleton<Stage> {
public:
    static constexpr QSize designSize{1280, 720};

    Stage();
    ~Stage() override;

    QQuickWindow& window() { return *m_window; }
    QQmlEngine& qml() { return *m_qml; }

    // Fills the window and is at least the design size: a wider or taller window makes it wider or taller.
    QQuickItem* canvas() const { return m_canvas; }
    // Fills the canvas; a higher order is drawn on top.
    QQuickItem* layer(int order);

    // Device pixels to a design unit.
    double pixelScale() const;
    // Where the pointer last was, from the canvas's centre with y up.
    QPointF pointerPosition() const { return m_pointer; }

    Event<> onResized;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fitCanvas();

    std::unique_ptr<QQmlEngine> m_qml;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem* m_canvas;
    std::map<int, QQuickItem*> m_layers;
    QPointF m_pointer;
};
