// Pages side by side, one in view, with a dot for each. A swipe turns to the next one.
#pragma once

#include "engine/node.h"

// The pages are the children of its layout; they are given its size.
class ScrollSnap : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentPage READ currentPage NOTIFY pagesChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagesChanged)

public:
    // The pages outlive this part of the object, and announce their going.
    ~ScrollSnap() override { disconnect(m_followsPages); }

    int currentPage() const { return m_page; }
    int pageCount() const { return m_count; }
    // Beyond either end it is the page at that end.
    void GoToScreen(int page);
    // The parent for pages that code makes.
    QQuickItem* pageContainer() const { return pages; }

    // Called by the layout.
    Q_INVOKABLE void beginSwipe() { m_snap.kill(); }
    Q_INVOKABLE void endSwipe();

    Event<int> onPageChanged;

signals:
    void pagesChanged();

protected:
    void onCreated() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void layOutPages();
    double restingX() const { return -m_page * width(); }

    Ref<> pages{this, "pages"};
    int m_page = 0;
    int m_count = 0;
    Tween m_snap;
    QMetaObject::Connection m_followsPages;
};
