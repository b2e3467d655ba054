import QtQuick
import Vela.Controls
import Vela.Screens

UIPolicyTouHyperlink {
    id: root

    component Link: Button {
        kind: Button.Plain
        font: Theme.caption
        textColor: Theme.secondaryText
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    privacyPolicyURL: "https://example.com/privacy"
    termsOfUseURL: "https://example.com/terms"

    Row {
        id: row

        Link {
            objectName: "btnPolicy"
            text: qsTrId("TXT_INTRO_PRIVACY")
            onClicked: root.OnButtonPolicyClicked()
        }

        Link {
            objectName: "btnTerms"
            text: qsTrId("TXT_INTRO_TERMS")
            onClicked: root.OnButtonTermsClicked()
        }
    }
}
