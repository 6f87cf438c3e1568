// The gallery's page of buttons that bring up the dialogs, short messages and win overlays.
import QtQuick
import Portal.Ui
import Portal.Drive

Flow {
    spacing: 8

    component Opener: Button { text: objectName }

    Specimen {
        title: "Dialogs"
        Opener { objectName: "announce" }
        Opener { objectName: "notEnoughMoney" }
        Opener { objectName: "topUp" }
        Opener { objectName: "screenCover" }
    }
    Specimen {
        title: "Short messages"
        Opener { objectName: "notification" }
        Opener { objectName: "jackpotToast" }
        Opener { objectName: "toast" }
        Opener { objectName: "tooltip" }
        Opener { objectName: "receiveMoney" }
    }
    Specimen {
        title: "Win overlays"
        Opener { objectName: "winPot" }
        Opener { objectName: "winThangTo" }
        Opener { objectName: "winTrungLon" }
        Opener { objectName: "winTrungSieuLon" }
    }
}
