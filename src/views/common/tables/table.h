// How a view names a `DataTableLayout {}` of its layout and fills it, by hand or from the game server:
//
//     Table<TopTXResponse> table{this, "table", {medals::rank<TopTXResponse>(), columns::money(...)}};
//     table.load<TopTXApi>(userId, "TXM");
#pragma once

#include "controllers/api_base_controller.h"
#include "ui/view_base.h"
#include "views/common/tables/data_table.h"

template <class Row>
class Table : public Ref<DataTable> {
public:
    Table(ViewBase* view, const char* name, Columns<Row> columns)
        : Ref(view, name), m_view(view), m_columns(std::move(columns))
    {
    }

    void show(const QList<Row>& rows) { headed()->showRows(TableRows::of(m_columns, rows)); }
    void showLoading() { headed()->showLoading(); }
    void showFailed() { headed()->showFailed(); }

    // Sends the request and shows its reply, unless a later load has replaced it. A failure also goes to the view.
    template <class Api, class... Values>
    void load(const Values&... values)
    {
        auto api = std::make_unique<Api>(m_view);
        api->handler.add(m_view, [this](const QList<Row>& rows) { show(rows); });
        api->handlerError.add(m_view, [this](const ErrorMessage& error) {
            showFailed();
            m_view->handleErrorMessage(m_api->code(), m_api->type(), error);
        });
        get()->onRetry().add(api.get(), [this] { m_api->ResendRequest(); });
        showLoading();
        api->sendRequest(values...);
        m_api = std::move(api);
    }

private:
    DataTable* headed()
    {
        get()->setHeads(headsOf(m_columns));
        return get();
    }

    ViewBase* m_view;
    Columns<Row> m_columns;
    std::unique_ptr<RequestControllerBase> m_api;
};
