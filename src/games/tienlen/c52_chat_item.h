// One line of the card room's chat: the speaker's name in its colour, then the text or a quick icon.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

class C52ChatItem : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorDefault MEMBER colorDefault)
    Q_PROPERTY(QColor colorMyself MEMBER colorMyself)
    Q_PROPERTY(QColor colorAdmin MEMBER colorAdmin)

public:
    static constexpr int playerLine = 1; // any other type is the room's own

    // An icon line shows the picture, which may be none, in place of the text.
    void Init(const QString& name, const QString& text, int type, bool isIconLine, const QString& iconPicture);

private:
    Ref<Label> lbChat{this, "chatLine"};
    Ref<Picture> iconChat{this, "chatLineIcon"};
    QColor colorDefault;
    QColor colorMyself;
    QColor colorAdmin;
};
