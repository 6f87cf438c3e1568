// The fixture for widgets that a view holds as members: an empty client, and a way to give such a view a layout.
#pragma once

#include "support/client_test.h"

class KitTest : public ClientTest {
protected:
    KitTest() { openClient(); }

    template <class View>
    View& showInside(const QByteArray& qml)
    {
        QQuickItem* parent = show("Item { anchors.fill: parent }");
        auto* view = new View;
        view->setParent(parent);
        view->setParentItem(parent);
        layouts::createFromText("import QtQuick\nimport Portal.Ui\n" + qml, view);
        Node::bringToLife(view);
        return *view;
    }
};
