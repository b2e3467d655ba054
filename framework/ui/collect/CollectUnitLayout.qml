import QtQuick

// One flying icon of a collect animation.
Image {
    objectName: "collectUnit"
    width: 48
    height: 48
    sourceSize: Qt.size(48, 48)
    fillMode: Image.PreserveAspectFit
}
