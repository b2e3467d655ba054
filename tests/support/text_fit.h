#pragma once

#include <QStringList>

class QQuickItem;

namespace zemko::test {

/// The texts on screen that a person cannot read whole: elided, running out of their own box, cut
/// by an item that clips or by the window, or past the fold of a view that scrolls up and down but
/// shows no scroll bar. A text that scrolls out of a view that scrolls that way, or lies wholly
/// outside what is shown, is not cut. A text held to a number of lines on purpose may be elided.
/// Each entry reads "<text>: <what cuts it> (<the item's place in the tree>)".
QStringList CutTexts(QQuickItem* root);

} // namespace zemko::test
