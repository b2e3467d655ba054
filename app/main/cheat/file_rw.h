#pragma once

#include "app/backend/namespace.h"

#include <QStringList>

/// A small text file below the data folder: MainPath/Folder/FileName.Suffix. Callers set `Folder`
/// and `FileName` before use and leave them so. A read of a missing file logs it and gives nothing.
namespace vela::FileRW {

/// The folder of every such file, and the one that the developer panel writes its answers to.
inline constexpr auto kMainPath = "Assets/_Game/Resources";
inline constexpr auto kFakeDataFolder = "DataFake";

struct Path {
    QString MainPath = kMainPath;
    QString Folder = "Levels";
    QString FileName = "Level1";
    QString Suffix = "txt";
};

/// The parts of the path, which stay for the whole run.
Path& Current();
/// The file's full name in the data folder.
QString FilePath();

void WriteJson(const QString& text);
void Write(const QStringList& lines);
QString ReadJson();
/// The lines, joined without separators.
QString ReadJson2();
QStringList Read();

} // namespace vela::FileRW
