import QtQuick
import Vela.Features

// Has no look: it reports the screen that it is on.
UILocation {}
