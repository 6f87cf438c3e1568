#include "views/lobby/tabbed/page_switcher.h"

#include "hub/games.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "views/lobby/tabbed/lobby_content_view.h"
#include "views/lobby/tabbed/rooms_content_view.h"

void PageSwitcher::onCreated()
{
    ContentPages::add<LobbyContentView>(LobbyPage::Home);
    ContentPages::add<RoomsContentView>(LobbyPage::Rooms);
}

QString PageSwitcher::screenFor(LobbyPage page)
{
    switch (page) {
    case LobbyPage::Missions:
        return ScreenName::missions;
    case LobbyPage::Mail:
        return ScreenName::mail;
    case LobbyPage::CashIn:
        return ScreenName::shop;
    default:
        return {};
    }
}

bool PageSwitcher::canOpen(LobbyPage page)
{
    if (page == LobbyPage::Rooms)
        return Games::has({GameEnum::XocDia});
    return page == LobbyPage::Home || ContentPages::has(page) || Screens::has(screenFor(page));
}

void PageSwitcher::show(LobbyPage page)
{
    if (std::exchange(m_wanted, page) == page)
        return;
    leaveThen([this, page] {
        BaseContentView*& content = contents[page];
        if (!content)
            content = static_cast<BaseContentView*>(ContentPages::create(page, this));
        currentContent = content;
        content->ShowContentView(*this);
    });
}

void PageSwitcher::hideThen(Action callback)
{
    m_wanted.reset();
    leaveThen(std::move(callback));
}

void PageSwitcher::leaveThen(Action next)
{
    if (std::exchange(m_afterLeaving, std::move(next)))
        return;
    const auto proceed = [this] { runIfSet(std::exchange(m_afterLeaving, {})); };
    if (BaseContentView* leaving = std::exchange(currentContent, nullptr))
        leaving->HideContentView(*this, proceed);
    else
        proceed();
}
