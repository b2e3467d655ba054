#include "platform/base/error.h"
#include "platform/base/files.h"
#include "tests/support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cerrno>

namespace zemko {
namespace {

// A link at a name that the app writes, replaces or copies to, whether it leads to a file of the
// user's or nowhere, stays a link, and nothing appears or changes where it leads.
TEST(FilesTest, NeitherWritesThroughNorReplacesALink) {
    QTemporaryDir folder;
    const QString users = folder.filePath("users.txt");
    const QString nowhere = folder.filePath("nowhere");
    const QString source = folder.filePath("source.txt");
    Files::Write(users, "the user's own\n");
    Files::Write(source, "the app's\n");
    const struct {
        const char* name;
        QString target;
    } links[] = {{"to a file of the user's", users}, {"leading nowhere", nowhere}};
    for (const auto& [name, target] : links) {
        SCOPED_TRACE(name);
        const QString link = folder.filePath("link");
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(target, link));
        EXPECT_TRUE(Files::IsLink(link));
        EXPECT_TRUE(Files::Exists(link));

        EXPECT_THROW(Files::Write(link, "written through\n"), Error);
        EXPECT_FALSE(Files::CopyToNew(source, link));
        EXPECT_EQ(Files::RenameWithoutReplacing(source, link), EEXIST);

        EXPECT_TRUE(Files::IsLink(link));
        EXPECT_EQ(Files::Read(users), QByteArray("the user's own\n"));
        EXPECT_FALSE(QFile::exists(nowhere));
        EXPECT_EQ(Files::Read(source), QByteArray("the app's\n"));
    }
    EXPECT_TRUE(Files::CopyToNew(source, folder.filePath("copy")));
    EXPECT_EQ(Files::Read(folder.filePath("copy")), QByteArray("the app's\n"));
    EXPECT_EQ(Files::RenameWithoutReplacing(source, folder.filePath("moved")), 0);
    EXPECT_FALSE(Files::Exists(source));
}

} // namespace
} // namespace zemko
