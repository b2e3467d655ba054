#pragma once

#include <QStringList>

namespace zemko::services {

/// The runs of letters in `text`, in lower case.
QStringList Words(const QString& text);

/// True when one of `words` is among the space-separated `stems`, or continues one. A stem of
/// three letters or fewer only takes a plural, so that "cat" does not find "cathedral".
bool Mentions(const QStringList& words, const QString& stems);

/// A number for `text` that is the same in every run.
quint64 SeedOf(const QString& text);

} // namespace zemko::services
