// A banner for received money that rises, unrolls, and rolls up again.
#pragma once

#include "engine/widgets/label.h"

class ScrollDialog : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowDialog(const QString& message, Action onFinished = {});

private:
    Routine play(Action onFinished);

    Ref<> groupContent{this, "groupContent"};
    Ref<> rectScroll{this, "rectScroll"};
    Ref<> rectContent{this, "rectContent"};
    Ref<Label> textContent{this, "textContent"};
};
