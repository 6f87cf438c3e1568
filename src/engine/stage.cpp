/*
 * Builds the window and a canvas that is refitted at every resize, and hands out layers, made on
 * first request and kept by order. An event filter on the window drives the refit and records the
 * pointer. Teardown stops the events first, then silences and deletes the nodes while their
 * layers, the window and the QML engine still exist.
 */
#include "engine/stage.h"

#include "engine/art_provider.h"
#include "engine/clock.h"
#include "engine/node.h"
#include "engine/widgets/plate.h"

#include <QQmlEngine>
#include <QQuickWindow>

Stage::Stage()
    : m_qml(std::make_unique<QQmlEngine>()),
      m_window(std::make_unique<QQuickWindow>()),
      m_canvas(new QQuickItem(m_window->contentItem()))
{
    Clock::Instance(); // made first, so that it outlives every node
    m_qml->addImportPath("qrc:/qt/qml");
    m_qml->addImageProvider(ArtProvider::id, new ArtProvider);
    m_qml->addImageProvider(PlateProvider::id, new PlateProvider);
    // Scaling from the top left keeps the canvas's corner on the window's; the default origin is
    // the centre.
    m_canvas->setTransformOrigin(QQuickItem::TopLeft);
    m_window->setColor(Qt::black);
    m_window->resize(designSize);
    m_window->installEventFilter(this);
    fitCanvas();
}

Stage::~Stage()
{
    m_window->removeEventFilter(this);
    Node::silenceTree(m_canvas);
    // Before their layers, or their bindings would see the parent go.
    for (const auto& [order, layer] : m_layers)
        qDeleteAll(layer->childItems());
    // Qt 6.4's software renderer frees textures only at the end of a frame, and leaks those that outlast the window.
    if (m_window->isSceneGraphInitialized() &&
        m_window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        m_window->releaseResources();
        m_window->grabWindow();
    }
}

QQuickItem* Stage::layer(int order)
{
    QQuickItem*& layer = m_layers[order];
    if (!layer) {
        layer = new QQuickItem(m_canvas);
        layer->setZ(order);
        // fitCanvas resizes only the layers that already exist, so a new one takes the current
        // size here.
        layer->setSize(m_canvas->size());
    }
    return layer;
}

double Stage::pixelScale() const
{
    return m_canvas->scale() * m_window->devicePixelRatio();
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        fitCanvas();
    } else if (event->isPointerEvent()) {
        if (const auto& points = static_cast<QPointerEvent*>(event)->points(); !points.isEmpty())
            m_pointer = fromQt(m_canvas, m_canvas->mapFromScene(points.first().scenePosition()));
    }
    return false;
}

void Stage::fitCanvas()
{
    // An empty window would give a scale of zero, by which the size is divided below.
    const QSizeF window = m_window->size().expandedTo({1, 1});
    // The smaller ratio wins: a 2560 by 1080 window gives min(2, 1.5) = 1.5 and a canvas of about
    // 1707 by 720.
    const double scale = std::min(window.width() / designSize.width(), window.height() / designSize.height());
    m_canvas->setScale(scale);
    m_canvas->setSize(window / scale);
    for (const auto& [order, layer] : m_layers)
        layer->setSize(m_canvas->size());
    onResized.fire();
}
