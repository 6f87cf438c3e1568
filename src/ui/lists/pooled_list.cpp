/*
 * Makes a row for each new item and, with loadsOnShow, loads on Show and empties the list after
 * Hide.
 */
#include "ui/lists/pooled_list.h"

#include "core/log_manager.h"

void PooledList::addRows(int firstNew)
{
    LogManager::LogError("offset " + QString::number(firstNew));
    for (int item = firstNew; item < itemCount(); ++item)
        m_rows.append(spawnRow(item, item - firstNew));
    if (enableShowItemOnLoad)
        ShowData(firstNew);
}

void PooledList::Show(Action callback)
{
    if (!loadsOnShow) {
        RowList::Show(std::move(callback));
    } else if (!showing) {
        // Loads only once the rows still there have popped in. Further calls are then ignored,
        // callback included, until Hide or deactivation clears showing.
        RowList::Show([this, callback] {
            runIfSet(callback);
            showing = true;
            LoadData();
        });
    }
}

void PooledList::Hide(Action callback)
{
    showing = false;
    RowList::Hide([this, callback] {
        if (loadsOnShow)
            DespawnAll();
        runIfSet(callback);
    });
}

void PooledList::onDeactivated()
{
    // A page that is switched off without its Hide still loads afresh the next time.
    if (std::exchange(showing, false))
        DespawnAll();
    RowList::onDeactivated();
}
