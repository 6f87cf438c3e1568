// One chat line: the author's name in colour, then what they wrote.
#pragma once

#include "engine/widgets/label.h"
#include "network/cha.h"

class MiniGameChatItem : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor colorDefault MEMBER colorDefault)
    Q_PROPERTY(QColor colorAdmin MEMBER colorAdmin)

public:
    void bind(const CHA0_Push& line, int index = 0);
    void clear() { lbChat->setText({}); }

private:
    Ref<Label> lbChat{this, "chatLine"};
    QColor colorDefault;
    QColor colorAdmin;
};
