import QtQuick
import Vela.Common

ConfirmDialog {
    id: root

    TwoButtonCard {
        popup: root
    }
}
