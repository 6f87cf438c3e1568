// A speech bubble above a seat: `bubbles.spawn(seat)->Show(text, bubbles)`.
#pragma once

#include "engine/pool.h"
#include "engine/widgets/label.h"

class ChatPopupItem : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Fades in, stays and fades out; then it calls back and returns to the pool, which must outlive it.
    void Show(const QString& mess, Pool<ChatPopupItem>& pool, OwnedCallback<> hideCallback = {});

private:
    Ref<Label> txtMessage{this, "bubbleText"};
};
