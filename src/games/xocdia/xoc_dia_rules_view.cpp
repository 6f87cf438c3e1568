/*
 * Builds the rules text anew at each call, joining the fixed door lines with the rates passed in,
 * and then opens the popup.
 */
#include "games/xocdia/xoc_dia_rules_view.h"

#include "network/xdg.h"

namespace {

// Each door, and the coins that win it.
const char* const doorLines[xdg::XDDoor::count] = {
    "Cược chẵn: 4 nút trắng, 4 nút đỏ, hoặc 2 nút trắng, 2 nút đỏ.",
    "Cược lẻ: 3 nút trắng, 1 nút đỏ, hoặc 3 nút đỏ, 1 nút trắng.",
    "- 4 nút trắng.",
    "- 4 nút đỏ.",
    "- 3 nút trắng, 1 nút đỏ.",
    "- 3 nút đỏ, 1 nút trắng.",
};

// A list that is too short, or a rate of zero or less, adds nothing to the door's line. A rate of
// 12 reads "1:12", and the same number fills both places in the text.
QString payout(const QList<int>& rates, int door)
{
    if (door >= rates.size() || rates[door] <= 0)
        return {};
    const QString rate = QString::number(rates[door]);
    return QString(" Tỉ lệ trả thưởng 1:%1 (đặt 1 ăn %1)").arg(rate);
}

} // namespace

void XocDiaRulesView::ShowRules(const QList<int>& rates)
{
    QStringList lines{
        "Trò chơi Xóc Đĩa được chơi bằng 4 nút Vị giống nhau, mỗi nút có 2 mặt đỏ và trắng. Vị được gieo ngẫu "
        "nhiên tạo thành nhiều tổ hợp kết quả khác nhau để người chơi đặt cược và phân định thắng thua dựa vào kết "
        "quả sau khi xóc của 4 nút Vị này.",
        "",
        "1. Cược chẵn/lẻ:",
    };
    for (int door = 0; door < xdg::XDDoor::count; ++door) {
        // Doors 0 and 1 are the even and odd bets; the colour bets start at 2, so their heading
        // goes in before that line. The order of doorLines must follow the door ids.
        if (door == 2)
            lines << ""
                  << "2. Cược theo màu:";
        lines << doorLines[door] + payout(rates, door);
    }
    textContent->setText(lines.join('\n'));
    ShowDialog();
}
