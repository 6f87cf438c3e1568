// Nodes that show or hide parts of a layout by themselves.
#pragma once

#include "engine/node.h"

// Shown, with all inside it, only on the platforms that it names. This is the Android build, on a desktop too.
class ObjectByPlatform : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showOnIOS MEMBER ShowOnIOS)
    Q_PROPERTY(bool showOnAndroid MEMBER ShowOnAndroid)

protected:
    void onCreated() override
    {
        if (!ShowOnAndroid)
            setVisible(false);
    }

private:
    bool ShowOnIOS = true;
    bool ShowOnAndroid = true;
};

// Each time it becomes active on the platform that it names, shows or hides the listed items.
class OSActiveObject : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OSEnum os MEMBER os)
    Q_PROPERTY(QQmlListProperty<QQuickItem> lstObject READ objects)
    Q_PROPERTY(bool isActive MEMBER m_showsObjects)

public:
    enum OSEnum { IOS, Android };
    Q_ENUM(OSEnum)

protected:
    void onActivated() override
    {
        if (os != Android)
            return;
        for (QQuickItem* item : std::as_const(lstObject))
            item->setVisible(m_showsObjects);
    }

private:
    QQmlListProperty<QQuickItem> objects() { return {this, &lstObject}; }

    OSEnum os = IOS;
    QList<QQuickItem*> lstObject;
    bool m_showsObjects = false;
};

// Hides another item for as long as it is active itself.
class DeactiveObject : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* objDeactive MEMBER objDeactive)

protected:
    void onActivated() override { showOther(false); }
    void onDeactivated() override { showOther(true); }

private:
    void showOther(bool isShown)
    {
        if (isAlive(objDeactive))
            objDeactive->setVisible(isShown);
    }

    QPointer<QQuickItem> objDeactive;
};
