// Shows or hides an item by the platform. This client is the Android one, wherever it runs.
#pragma once

#include "engine/node.h"

class ActiveObjectPlf : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool activeOnIOS MEMBER activeOnIOS)
    Q_PROPERTY(bool activeOnAndroid MEMBER activeOnAndroid)
    Q_PROPERTY(QQuickItem* target MEMBER target)

protected:
    void onActivated() override
    {
        if (target)
            target->setVisible(activeOnAndroid);
    }

private:
    bool activeOnIOS = false;
    bool activeOnAndroid = false;
    QQuickItem* target = nullptr;
};
