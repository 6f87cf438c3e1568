import QtQuick
import Portal.Ui
import Portal.Views
import Portal.Drive

GalleryDisplays {
    Flow {
        anchors.fill: parent
        spacing: 8

        Specimen {
            title: "MoneyPill, TweenLabelView, MoneyIconView"
            MoneyPill { objectName: "amount" }
            MoneyPill { width: 200; moneyType: 1; text: "86.000" }
            MoneyPill { width: 160; moneyType: 2; text: "950" }
            MoneyIconViewLayout { height: 56 }
            MoneyIconViewLayout { height: 56; isGold: false }
        }
        Specimen {
            title: "Badge, ProgressBar, Spinner"
            Badge { text: "3" }
            Badge { text: Lang.t("ANNOUNCEMENT"); fill: Theme.violet }
            ProgressBar { width: 100; value: 0.6 }
            Spinner { width: 56; height: 56 }
        }
        Specimen {
            title: "CardView"
            Repeater {
                model: 5
                CardViewLayout { required property int index; objectName: "card" + index }
            }
        }
        Specimen {
            title: "CountdownDial, UITextNumber"
            CountdownDial { objectName: "dial"; width: 140; height: 140 }
            UiTextNumberLayout { height: 140; text: "05" }
        }
        Specimen {
            title: "Labels and timers"
            Column {
                Label { objectName: "timer"; height: 35 }
                Label { objectName: "hoursTimer"; height: 35; color: Theme.gold }
                Label { objectName: "underlined"; height: 35 }
                Label { height: 35; text: Currency.fill("[GOLD], [Silver]") }
            }
        }
        Specimen {
            title: "Avatar, grey Picture"
            Avatar {}
            Avatar { address: "avatar_01" }
            Avatar { address: "avatar_07"; ring: Theme.success }
            Avatar { address: "avatar_07"; grey: true }
        }
        Specimen {
            title: "VipImageView"
            Repeater {
                model: 10
                VipImageViewLayout { required property int index; objectName: "vip" + index; width: 64; height: 64 }
            }
        }
        Specimen {
            title: "SubContentTitleView"
            SubContentTitleViewLayout { objectName: "titleBar" }
        }
    }
}
