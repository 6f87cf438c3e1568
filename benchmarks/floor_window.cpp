// The floor of the start-up benchmarks: a bare Qt Quick window of the client's size with a picture and a line of text.
// It reports when its first frame is on the screen and its peak resident memory, and ends.
#include "measures.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QByteArray scene = R"(
import QtQuick

Window {
    width: 1280
    height: 720
    color: "#0d0a1f"
    visible: true

    Image {
        anchors.centerIn: parent
        width: 420
        height: 420
        sourceSize: Qt.size(420, 420)
        source: "qrc:/floor/logo.svg"
    }
    Text {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
        color: "#fff7e6"
        font.pixelSize: 28
        text: "Loading 5%"
    }
}
)";

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(scene, QUrl("qrc:/floor/main.qml"));
    std::unique_ptr<QObject> root(component.create());
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
        bench::report({{"firstFrameNs", double(bench::nowNs())}, {"peakMiB", bench::peakResidentMiB()}});
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}
