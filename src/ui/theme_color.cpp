#include "ui/theme_color.h"

#include "engine/layouts.h"
#include "engine/stage.h"

namespace {

// Qt only hands a QML singleton to a layout that imports it.
struct ThemeHolder : Singleton<ThemeHolder> {
    QQuickItem* item = layouts::createFromText(
        "import QtQuick; import Portal.Ui; Item { property QtObject theme: Theme }", Stage::Instance().layer(0));
};

} // namespace

QColor themeColor(const char* name)
{
    const QVariant color = ThemeHolder::Instance().item->property("theme").value<QObject*>()->property(name);
    Q_ASSERT_X(color.isValid(), "themeColor", name);
    return color.value<QColor>();
}
