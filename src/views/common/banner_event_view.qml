import QtQuick
import Portal.Ui
import Portal.Views

BannerEventView {
    id: root

    // What shows until banners come, and when there are none.
    default property alias defaultItem: fallback.data

    Item { id: fallback; objectName: "bannerDefault"; anchors.fill: parent }
    UIPagingScrollView {
        anchors.fill: parent
        delayTime: 6

        ScrollSnapLayout { anchors.fill: parent; visible: false }
    }
}
