// The middle of the tabbed lobby: one page at a time, each made when it is first shown.
#pragma once

#include "hub/content_pages.h"
#include "ui/views/base_content_view.h"

class PageSwitcher : public Node, private ContentHost {
    Q_OBJECT
    QML_ELEMENT

public:
    // The popup that stands in for a page that no feature has registered; empty if there is none.
    static QString screenFor(LobbyPage page);
    static bool canOpen(LobbyPage page);

    // Shows a registered page once the last one has left.
    void show(LobbyPage page);
    // Calls back when no page is showing any more, which may be at once.
    void hideThen(Action callback);

protected:
    void onCreated() override;

private:
    void OnMainContentChange(const QString&) override {} // pages carry their own titles
    void leaveThen(Action next);

    std::map<LobbyPage, BaseContentView*> contents;
    BaseContentView* currentContent = nullptr;
    std::optional<LobbyPage> m_wanted;
    Action m_afterLeaving; // set while a page is leaving; the latest wish wins
};
