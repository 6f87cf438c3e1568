// The one stacking order of everything that a tap opens: the scene's popups and pages, the shared popups, the floating
// windows, the game pages and the launcher. What was opened or touched last is on top and takes the taps.
#pragma once

#include "ui/layers.h"
#include "ui/widgets/drag_handler.h"

class FrontStack : public GroupDragHandler, public Singleton<FrontStack> {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Layer layer = Layer::Front;

    // Brings to the front whatever holds the item in the stack: its window, popup or page. An item of the scene is
    // taken into the stack first, and closes when the part of the scene that it came from is hidden. An item anywhere
    // else, such as a dialog, keeps its place.
    static void bring(QQuickItem* item);
    // Takes an item into the stack, on top, with the same rule for closing.
    static void adopt(QQuickItem* item);

    // A place on top of the stack, kept for what is still on its way, such as a window whose bundle is downloading:
    // when it comes it lies under whatever was opened meanwhile. A place that is not taken must be given up.
    using Place = QPointer<QQuickItem>;
    enum Where { OnTop, Beneath };
    static Place reserve(Where where = OnTop);
    static void bring(QQuickItem* item, Place place);
    static void giveUp(const Place& place) { delete place.data(); }

    FrontStack();
};
