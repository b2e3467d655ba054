#include "tests/support/shipped_secrets.h"

#include "platform/base/crypto.h"
#include "platform/base/database.h"
#include "platform/base/files.h"
#include "platform/base/json.h"

#include <QDirIterator>

namespace zemko::test {
namespace {

// As the save store seals its rows.
constexpr int kKeyIterations = 30'000;

void CollectTexts(const QJsonValue& value, QStringList& texts) {
    if (value.isString())
        texts.append(value.toString());
    for (const QJsonValue item : value.toArray())
        CollectTexts(item, texts);
    const QJsonObject object = value.toObject();
    for (auto field = object.begin(); field != object.end(); ++field)
        CollectTexts(field.value(), texts);
}

} // namespace

QStringList TextsOpenedWithShippedPassword(const QString& saveFile) {
    const QByteArray password =
        Json::Parse(Files::Read(":/assets/GameAssets/EngineSettings.json"))["savePassword"]
            .toString()
            .toUtf8();
    Database database(saveFile);
    const QByteArray salt =
        database.First("SELECT bytes FROM salt", {}, [](const SqlRow& row) { return row.Blob(0); })
            .value();
    Crypto::Sealer sealer(Crypto::DeriveKey(password, salt, kKeyIterations));
    QStringList texts;
    database.ForEach("SELECT entry, list, key, sealed FROM rows", {}, [&](const SqlRow& row) {
        const QByteArray place = row.Text(0).toUtf8() + '\n' + row.Text(1).toUtf8() + '\n' +
                                 QByteArray::number(row.Integer(2));
        if (const auto plain = sealer.Open(row.Blob(3), place))
            CollectTexts(Json::Parse(*plain), texts);
    });
    return texts;
}

QStringList OpenToOthers(const QString& folder) {
    constexpr auto kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                             QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QStringList open;
    const auto check = [&](const QFileInfo& entry) {
        const int mode = int(entry.permissions());
        if (!entry.isSymLink() && (entry.permissions() & kOthers))
            open.append(QString("%1 0%2%3%4")
                            .arg(entry.filePath())
                            .arg((mode >> 12) & 7)
                            .arg((mode >> 4) & 7)
                            .arg(mode & 7));
    };
    check(QFileInfo(folder));
    for (QDirIterator it(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        check(it.nextFileInfo());
    return open;
}

} // namespace zemko::test
