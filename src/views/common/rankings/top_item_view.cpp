/*
 * Fills one row from a player's record and its position, which decides the plates and the colours
 * of name and amount.
 */
#include "views/common/rankings/top_item_view.h"

#include "network/user.h"

namespace {

constexpr QColor yellow{255, 186, 1};
constexpr QColor blue{17, 64, 130};
constexpr QColor green{17, 131, 17};
constexpr QColor orange{255, 90, 1};

QColor colorOfRow(int index, QColor first)
{
    // From index 3 on, value() finds no entry and falls back to white.
    return QList{first, blue, green}.value(index, Qt::white);
}

} // namespace

void TopItemView::bind(const TopPlayerResponse& data, int index)
{
    // A record without a user gets default texts, while amount and experience are left empty below
    // rather than showing default figures.
    const UserTop user = data.user.value_or(UserTop());
    const bool isOwn = loggedInUser() && user.userId == loggedInUser()->userId;
    // The player's own row is highlighted at any rank; at index 1 or 2 both plates are visible.
    bg->setVisible(index == 0 || isOwn);
    lightPlate->setVisible(index == 1 || index == 2); // their colours are too dark for the panel

    avatar->setAddress(user.avatar);
    vipView->ShowVipImage(user.vip);
    stt->setText(QString::number(index + 1));
    tvName->setText(user.displayName);
    money->setText(data.user ? QString::number(showsLevel ? user.level : user.money) : QString());
    exp->setText(data.user ? QString::number(user.exp) : QString());

    tvName->setColor(colorOfRow(index, yellow));
    money->setColor(colorOfRow(index, orange));
}
