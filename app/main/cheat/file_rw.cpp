/*
 * Reads and writes one text file below the data folder, whose full name is put together anew at
 * each call from the shared Path that Current() hands out by reference. A change to that Path
 * therefore redirects the next read or write. ReadText() tells a missing file from an empty one,
 * but the public reads give an empty result for both.
 */
#include "app/main/cheat/file_rw.h"

#include "platform/base/files.h"
#include "platform/engine/runtime.h"

#include <QFileInfo>

namespace vela::FileRW {
namespace {

struct State : Service<State> {
    Path path;
};

std::optional<QString> ReadText() {
    const QString path = FilePath();
    if (!QFileInfo::exists(path)) {
        Log::Info("File not found.");
        return std::nullopt;
    }
    return QString::fromUtf8(Files::Read(path));
}

QStringList SplitLines(const QString& text) {
    QStringList lines = text.split('\n');
    // Write() ends its last line with a newline, so "a\nb\n" splits into "a", "b" and an empty
    // piece, which goes here. An empty text likewise gives no lines, while "a\n\n" keeps its one
    // blank line.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

} // namespace

Path& Current() {
    return State::Ins().path;
}

QString FilePath() {
    const Path& path = Current();
    return Runtime::Current().DataPath(path.MainPath + '/' + path.Folder + '/' + path.FileName +
                                       '.' + path.Suffix);
}

void WriteJson(const QString& text) {
    const Path& path = Current();
    // Its folders are the app's: a link put at one is not written through.
    Files::OwnFolder(Runtime::Current().Options().dataDir, path.MainPath + '/' + path.Folder);
    Files::Write(FilePath(), text.toUtf8());
}

void Write(const QStringList& lines) {
    // An empty list writes an empty file, as a lone newline would be read back as one blank line.
    WriteJson(lines.isEmpty() ? QString() : lines.join('\n') + '\n');
}

QString ReadJson() {
    return ReadText().value_or(QString());
}

QString ReadJson2() {
    return Read().join(QString());
}

QStringList Read() {
    const std::optional<QString> text = ReadText();
    return text ? SplitLines(*text) : QStringList();
}

} // namespace vela::FileRW
