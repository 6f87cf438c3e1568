// A row of the new-user quests.
import QtQuick
import Portal.Social

OfferItemViewLayout {
    keepsLastFigure: true
}
