// The registry through which features give the tabbed lobby its pages. A page that nobody registers has no button.
//
//     ContentPages::add<MissionContentView>(LobbyPage::Missions);
#pragma once

#include "engine/layouts.h"
#include "engine/singleton.h"

enum class LobbyPage { Home = 0, Rooms = 1, Missions = 2, Ranking = 3, Mail = 4, Exchange = 5, Wheel = 6, CashIn = 9 };

class ContentPages : public Singleton<ContentPages> {
public:
    // The view is a BaseContentView whose layout fills its parent, an area of at least 1232 x 460.
    template <class View>
    static void add(LobbyPage page)
    {
        Instance().m_types[page] = &View::staticMetaObject;
    }

    static bool has(LobbyPage page) { return Instance().m_types.contains(page); }

    // A hidden view of a page that is registered.
    static QQuickItem* create(LobbyPage page, QQuickItem* parent)
    {
        const QMetaObject& type = *Instance().m_types.at(page);
        return layouts::create(type.className(), type, parent, {{"visible", false}});
    }

private:
    std::map<LobbyPage, const QMetaObject*> m_types;
};
