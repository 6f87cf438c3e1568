#include "views/common/tables/web_board_panel.h"

void WebBoardPanel::onCreated()
{
    for (QQuickItem* child : tabRow->childItems()) {
        if (auto* tab = qobject_cast<Toggle*>(child)) {
            const int index = int(m_tabs.size());
            tab->onClick.add(this, [this, index] { ChangeTab(index); });
            m_tabs.append(tab);
        }
    }
}

void WebBoardPanel::showBoard(WebBoard board, int tab)
{
    m_board = std::move(board);
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (!m_keepsTabTitles)
            m_tabs[i]->setText(m_board.lists.value(i).tabTitle);
        m_tabs[i]->setVisible(m_tabsShown && m_board.lists.size() > 1 && i < m_board.lists.size());
    }
    ChangeTab(tab >= 0 && tab < m_board.lists.size() ? tab : 0);
}

void WebBoardPanel::ChangeTab(int index)
{
    m_tab = index;
    if (Toggle* tab = m_tabs.value(index))
        tab->setOn(true);
    // A new list starts at its first page, and the reply of the list before is dropped.
    webTable->setList(m_board.lists.value(index), m_board.game);
    webTable->reload();
}
