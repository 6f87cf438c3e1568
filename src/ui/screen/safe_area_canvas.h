// Fills its parent but for the screen's notch and rounded corners. Put into it whatever must stay within reach.
#pragma once

#include "engine/node.h"

class SafeAreaCanvas : public Node {
    Q_OBJECT
    QML_ELEMENT

protected:
    void onCreated() override;

private:
    void fit();
};
