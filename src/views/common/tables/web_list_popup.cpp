#include "views/common/tables/web_list_popup.h"

void WebListPopup::AwakeView()
{
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->onClick.add(this, [this, i] { ChangeTab(i); });
}

void WebListPopup::ShowBoard(WebBoard board, int tab)
{
    m_board = std::move(board);
    title->setText(m_board.title);
    for (int i = 0; i < tabs.size(); ++i) {
        tabs[i]->setText(m_board.lists.value(i).tabTitle);
        tabs[i]->setVisible(m_board.lists.size() > 1 && i < m_board.lists.size());
    }
    if (!isActive() || tween::isTweening(dialogPopup))
        ShowDialog();
    ChangeTab(tabs[tab] && tab < m_board.lists.size() ? tab : 0);
}

void WebListPopup::ChangeTab(int index)
{
    tabs[index]->setOn(true);
    webTable->setList(m_board.lists.value(index), m_board.game);
    webTable->reload();
}
