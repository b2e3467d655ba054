#pragma once

#include <QStringList>

#include <vector>

class QObject;

namespace zemko::test {

/// What the stage draws out of its place, found from the item tree as it will be drawn: its paint
/// order, the screens (open popups, views and drawers) and the scene rectangles of what is drawn.
/// Each entry names the item and what it is drawn over:
/// - an item of a screen drawn over a screen in front of it, such as a page's item over the view
///   that covers the page, or a page's item over a popup;
/// - an item of no screen, such as a tip or an ad, drawn over any screen but the one at the
///   bottom, or hiding a control of the screen beneath;
/// - a popup that lets its page show through, once it is half way in.
QStringList Misplaced();

/// The animations under `root` that are running now.
std::vector<const QObject*> RunningAnimations(const QObject* root);

/// The animations that run for ever out of the user's sight: hidden, covered by a screen in front
/// of theirs, or outside the window.
QStringList UnseenAnimations();

} // namespace zemko::test
