// How a screen holds a list: a typed handle on the list of that name in its layout.
//
//     ContentManagement<Rank, RankRow> ranks{this, "ranks"};       // ListBox { objectName: "ranks"; loadsOnShow: true
//     } RankApi rankApi{this};
//
//     void AwakeView() override
//     {
//         ranks.follow(rankApi);
//         ranks->OnLoadData.add(this, [this] { rankApi.sendRequest(userId); });
//         ranks.itemClickCallback.add(this, &RankView::openProfile);
//     }
//
// A row is a node with a layout of its own and a bind(item, index) that sets everything that it shows, because rows are
// reused. A row that derives from UICallbackButton reports taps.
#pragma once

#include "ui/lists/drop_down_list.h"
#include "ui/lists/virtual_list.h"
#include "ui/widgets/ui_callback_button.h"

template <class Row, class Item>
concept IBindable = requires(Row row, const Item& item)
{
    row.bind(item, 0);
};

template <class List, class T, IBindable<T> R>
class TypedList : public Ref<List>, private RowSource {
public:
    using Ref<List>::Ref;

    const QList<T>& data() const { return m_data; }
    // The row that shows the item, or null.
    R* rowOf(int index) const { return static_cast<R*>(this->get()->childs().value(index - this->get()->position())); }

    // Appends, and ends the loading look. A pooled list binds the new rows with indexes that start at 0 again.
    void add(const QList<T>& items)
    {
        this->get()->attach(this);
        this->get()->finishRemoval();
        const int firstNew = itemCount();
        m_data.append(items);
        this->get()->showItemsFrom(firstNew);
    }
    void add(const T& item) { add(QList<T>(1, item)); }

    // The old rows pop out, then the new ones pop in.
    void replace(const QList<T>& items)
    {
        this->get()->RemoveAll([this, items] { add(items); });
    }

    // The controller's replies replace the items, and its errors show the failed look.
    void follow(auto& api)
    {
        follow(api, [](const QList<T>& items) { return items; });
    }
    // For a reply that holds the items: a pointer to that member, or a function of the reply.
    void follow(auto& api, auto itemsOf)
    {
        api.handler.add(this->get(), [this, itemsOf](const auto& reply) { replace(std::invoke(itemsOf, reply)); });
        api.handlerError.add(this->get(), [this](const ErrorMessage&) { this->get()->showFailed(); });
    }

    // With the item and its index in data().
    Event<T, int> itemClickCallback;
    // After a row's own bind.
    Event<R*, T, int> OnBindChildView;

private:
    const QMetaObject& rowType() const override { return R::staticMetaObject; }
    int itemCount() const override { return int(m_data.size()); }
    void clearItems() override { m_data.clear(); }
    // A copy, since a listener may empty the list.
    void clickItem(int item) override { itemClickCallback.fire(T(m_data.at(item)), item); }
    void bindRow(QQuickItem* row, int item, int shownIndex) override
    {
        static_cast<R*>(row)->bind(m_data.at(item), shownIndex);
        OnBindChildView.fire(static_cast<R*>(row), m_data.at(item), shownIndex);
    }

    QList<T> m_data;
};

// On a ListBox, or on a bare PooledList around any container named "rows".
template <class T, class R>
using ContentManagement = TypedList<PooledList, T, R>;

// On a LongListBox.
template <class T, class R>
using ScrollableView = TypedList<VirtualList, T, R>;

// On a DropDownListLayout.
template <class T, class R>
using DropDownMenu = TypedList<DropDownList, T, R>;
