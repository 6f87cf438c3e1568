// Lifting a piece of the table above the dimming layer: it becomes a child of the layer, or of whatever it is lifted
// onto, where it stands, and later goes back under the parent it came from at its old place among its siblings. A
// piece lifted twice (a bought door's seat during the payout) comes down one step at a time.
#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>

class XocDiaLift {
public:
    void raiseTo(QQuickItem* item, QQuickItem* newParent);
    // Back one step, but only when the piece is under `from` now: a step that somebody else took back stays back.
    void lowerFrom(QQuickItem* item, const QQuickItem* from);
    // Down to where it stood before it was first lifted.
    void lowerAll(QQuickItem* item);

private:
    struct Place {
        QPointer<QQuickItem> parent;
        // The siblings that came after it, so that it returns before the first of them still there, whatever else
        // was lifted or moved meanwhile.
        QList<QPointer<QQuickItem>> after;
    };
    void lowerOnce(QQuickItem* item);

    QList<Place> m_places;
};
