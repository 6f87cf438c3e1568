#include "views/common/tables/web_table.h"

#include "core/log_manager.h"
#include "platform/http.h"
#include "views/common/tables/statistics_address.h"

void WebTable::onCreated()
{
    pager->onTurned.add(this, &WebTable::reload);
    table->onRetry().add(this, &WebTable::reload);
}

void WebTable::setList(WebList list, GameKey game)
{
    m_request.stop();
    m_list = std::move(list);
    m_game = game;
    table->setHeads(m_list.heads);
    pager->setVisible(m_list.isPaged());
    pager->UpdatePaging(0, 1);
}

void WebTable::reload()
{
    m_request.stop();
    if (m_list.decode)
        m_request = start(RequestHistory());
}

Routine WebTable::RequestHistory()
{
    table->showLoading();
    const QString address = statisticsAddress(m_list.address, m_game, pager->page());
    const HttpResponse response = co_await Http::get(address);

    // Neither the address nor the body is logged: one holds the token, the other may tell of other players.
    const auto page = response.ok() ? m_list.decode(json::parseValue(response.body)) : std::nullopt;
    if (!page) {
        LogManager::LogError("Statistics: " + (response.ok() ? "unreadable reply" : response.error));
        table->showFailed();
        co_return;
    }
    pager->UpdatePaging(page->page, page->totalPage);
    table->showRows(page->rows);
}
