// A row of the new-user quests.
import QtQuick
import Portal.Ui
import Portal.Social

OfferItemViewLayout {
    keepsLastFigure: true
}
