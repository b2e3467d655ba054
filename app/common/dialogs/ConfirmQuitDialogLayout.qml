import QtQuick
import Vela.Common

ConfirmQuitDialog {
    id: root

    TwoButtonCard {
        popup: root
    }
}
