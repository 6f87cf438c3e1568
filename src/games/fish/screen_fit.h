// How the fish screens meet a canvas that is wider or taller than the design size: the metrics of the canvas in
// world units, the backdrop and the playfield's walls fitted to it, the guns kept in reach, and the labels along the
// top grown with a wider screen.
#pragma once

#include "engine/node.h"

#include <QPointer>
#include <QSizeF>

class Sea;

namespace fish {

inline constexpr double TARGET_WIDTH = 1280;
inline constexpr double TARGET_HEIGHT = 720;

// A scale that stands for the design height: the canvas is as tall as the design, give or take a hundredth.
bool isDesignScale(double scale);

// The canvas measured once: its size in its own units and in world units, and its scale against the design size.
struct ScreenMetrics {
    QPointF rootCamera;
    double camWidth = 0;
    double camHeight = 0;
    double canvasWidth = 0;
    double canvasHeight = 0;
    double scaleX = 1;
    double scaleY = 1;
    bool isOperation = false;

    // From the canvas's rectangle and its world scale; later calls change nothing.
    void Init(QSizeF rectangle, QPointF worldScale);
    // Of the backdrop and the playfield's elements: by width on a screen of the design height, else by height.
    double backgroundScale() const;
    // Where a gun at that world x stands once the playfield is fitted.
    double gunX(double worldX) const;
    // Of a label along the top: it grows with the width only on a screen of the design height.
    std::optional<double> topLabelScale() const;
};

// The fish scene's canvas and its metrics. The latest one made is the one the fish screens measure against.
class Constant : public Node {
    Q_OBJECT
    QML_ELEMENT
    // The item whose rectangle is the canvas; its parent when not given.
    Q_PROPERTY(QQuickItem* canvas MEMBER canvas)

public:
    Constant();
    ~Constant() override;

    static Constant* instance();
    // Measures the canvas, once: a later call, or one with no canvas, does nothing.
    void Init();
    const ScreenMetrics& metrics() const { return m_metrics; }

    QQuickItem* canvas = nullptr;

private:
    ScreenMetrics m_metrics;
};

// Fits the playfield when it starts: the backdrop and the elements scaled to cover the canvas, the sea's walls and
// its border on the canvas's edges, and, on a taller screen, the guns drawn in by the same factor.
class ScaleBackGround : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList listBackGround MEMBER listBackGround)
    Q_PROPERTY(QVariantList listElement MEMBER listElement)
    Q_PROPERTY(QVariantList listGun MEMBER listGun)
    Q_PROPERTY(Sea* sea MEMBER sea)

public:
    void ScaleBg();
    double scale() const { return m_scale; }

    QVariantList listBackGround;
    QVariantList listElement;
    QVariantList listGun;
    QPointer<Sea> sea;

protected:
    void onStarted() override { ScaleBg(); }

private:
    double m_scale = 1;
};

// A label along the top of the fish screens, grown with a wider screen of the design height.
class ElementTopLabel : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onStarted() override;
};

// Takes the canvas's size when it starts, for what must cover the whole screen.
class AutoSize : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onStarted() override;
};

} // namespace fish
