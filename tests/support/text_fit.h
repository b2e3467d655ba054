#pragma once

#include <QStringList>

class QQuickItem;

namespace zemko::test {

/// The texts on screen that a person cannot read whole: elided, running out of their own box, or
/// cut by an item that clips or by the window. A text that scrolls out of a view that scrolls
/// that way, or lies wholly outside what is shown, is not cut. Each entry reads
/// "<text>: <what cuts it> (<the item's place in the tree>)".
QStringList CutTexts(QQuickItem* root);

} // namespace zemko::test
