#include "views/common/tables/pager.h"

void Pager::onCreated()
{
    BtnFirst->onClick.add(this, [this] { turnTo(0); });
    BtnPrev->onClick.add(this, [this] { turnTo(m_page - 1); });
    BtnNext->onClick.add(this, [this] { turnTo(m_page + 1); });
    BtnLast->onClick.add(this, [this] { turnTo(m_totalPage - 1); });
    UpdatePaging(0, 1);
}

void Pager::UpdatePaging(int page, int totalPage)
{
    m_totalPage = std::max(totalPage, 1);
    m_page = std::clamp(page, 0, m_totalPage - 1);
    TxtPage->setText(QString::number(m_page + 1));

    const bool isFirst = m_page == 0;
    BtnFirst->setVisible(!isFirst);
    BtnPrev->setVisible(!isFirst);
    // An only page keeps them, and they load it again.
    const bool isLast = !isFirst && m_page == m_totalPage - 1;
    BtnNext->setVisible(!isLast);
    BtnLast->setVisible(!isLast);
}

void Pager::turnTo(int page)
{
    UpdatePaging(page, m_totalPage);
    onTurned.fire();
}
