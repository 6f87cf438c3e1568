// A picture die: one of the pictures that its layout lists.
#pragma once

#include "engine/widgets/picture.h"

class XucXacItem : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList spriteFrames MEMBER spriteFrames)

public:
    // An index without a picture shows none.
    void showIcon(int index) { icon->setSource(spriteFrames.value(index)); }

private:
    Ref<Picture> icon{this, "icon"};
    QStringList spriteFrames;
};
