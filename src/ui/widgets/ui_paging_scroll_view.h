// Turns the pages of the ScrollSnapLayout inside it by itself, round and round.
#pragma once

#include "ui/widgets/scroll_snap.h"

class UIPagingScrollView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double delayTime MEMBER delayTime)

protected:
    void onCreated() override { enableFrames(); }

    // It keeps its own count, whatever the player has swiped to.
    void onFrame(double seconds) override
    {
        currentTime += seconds;
        if (currentTime <= delayTime)
            return;
        currentTime = 0;
        if (++currentPage >= scrollSnap->pageCount())
            currentPage = 0;
        scrollSnap->GoToScreen(currentPage);
    }

private:
    Ref<ScrollSnap> scrollSnap{this, "scrollSnap"};
    double delayTime = 10;
    double currentTime = 0;
    int currentPage = 0;
};
