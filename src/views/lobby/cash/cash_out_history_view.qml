// The cards that the player's cash-outs brought.
import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Cash

CashOutHistoryView {
    DataTableLayout { objectName: "cashOutHistory"; anchors.fill: parent; emptyText: Lang.t("SHOP_NO_CASH_OUT") }
}
