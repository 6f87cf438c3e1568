// A tab bar that lets the current content play its Hide before the next one appears.
//
//     TabButtonManager {
//         objectName: "tabs"
//         Row { objectName: "selectables"; Tab { objectName: "cards" } Tab { objectName: "history" } }
//         Item { objectName: "contents"; CardsViewLayout {} HistoryViewLayout {} }
//     }
//
// The first tab is chosen when the bar first becomes active, which is after its owner's AwakeView.
#pragma once

#include "engine/widgets/toggle.h"
#include "ui/view_base.h"

using TabButton = Toggle;

class TabButtonManager : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // As a tap on that tab would.
    void selectTab(int position);
    // Leaves the tabs as they are. Null for the current index, one out of range, or a content that is no view.
    ViewBase* ShowContent(int index);
    ViewBase* GetCurrentContent() const { return qobject_cast<ViewBase*>(contentAt(m_currentIndex)); }
    int currentIndex() const { return std::max(m_currentIndex, 0); }

    // For the owner's own Show and Hide: they slide the tabs, and show or hide the current content.
    void Show(Action done);
    void Hide(Action done);

    // Maps a tab's position to the index of its content.
    std::function<int(int)> dispatchIndexing;
    // Once, before the first tab is chosen.
    Event<> awakeCallback;
    // With the content's index: as soon as a tab is chosen, and when its content has appeared.
    Event<int> callback;
    Event<int> tabChangeAfterAnimation;

protected:
    void onCreated() override;
    void onActivated() override { initOnAwake(0); }
    void onDeactivated() override { finishSwitch(); }

private:
    static constexpr int none = -1;

    void initOnAwake(int firstTab);
    QList<QQuickItem*> tabs() const;
    QQuickItem* contentAt(int index) const;
    void switchTo(int index);
    void finishSwitch();
    void showCurrentContent();

    OptionalRef<> selectables{this, "selectables"};
    OptionalRef<> contents{this, "contents"};
    QPointer<QQuickItem> m_leaving;
    int m_currentTab = none;
    int m_currentIndex = none;
    bool m_isContentOfTab = false;
    bool m_isAwake = false;
};
