#include "ui/screen/safe_area_canvas.h"

#include "engine/stage.h"
#include "platform/platform.h"

#include <QQuickWindow>

void SafeAreaCanvas::onCreated()
{
    connect(parentItem(), &QQuickItem::widthChanged, this, &SafeAreaCanvas::fit);
    connect(parentItem(), &QQuickItem::heightChanged, this, &SafeAreaCanvas::fit);
    Stage::Instance().onResized.add(this, &SafeAreaCanvas::fit);
    fit();
}

// Only the ends of the long side are kept clear. The second end takes its share of what the first has left.
void SafeAreaCanvas::fit()
{
    const QSizeF screen = Stage::Instance().window().size().expandedTo({1, 1});
    const QMargins unsafe = platform().device->unsafeMargins();
    QRectF area(QPointF(), parentItem()->size());
    if (screen.width() < screen.height()) {
        area.setBottom(area.bottom() - unsafe.bottom() / screen.height() * area.height());
        area.setTop(unsafe.top() / screen.height() * area.height());
    } else {
        area.setLeft(unsafe.left() / screen.width() * area.width());
        area.setRight(area.right() - unsafe.right() / screen.width() * area.width());
    }
    setPosition(area.topLeft());
    setSize(area.size());
}
