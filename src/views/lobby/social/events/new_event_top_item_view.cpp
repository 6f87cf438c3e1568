/*
 * Writes a row's values into its cells by position; value(i) past the end yields empty text.
 */
#include "views/lobby/social/events/new_event_top_item_view.h"

void NewEventTopItemView::bind(const EVN2_Response& row, int)
{
    for (int i = 0; i < txtTitle.size(); ++i)
        txtTitle[i]->setText(row.content.value(i));
}
