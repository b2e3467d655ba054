#include "app/screens/sign_in/login_popups.h"
#include "framework/cloud/auth/authenticate.h"
#include "framework/cloud/screens/authenticate_node.h"
#include "framework/data/store/local_data.h"
#include "platform/base/database.h"
#include "tests/journeys/chat/chat_journey.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/small_disk.h"
#include "tests/support/soak.h"

namespace vela::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Fault = FaultyDisk::Fault;

class DiskFaultsJourney : public ChatJourney {
protected:
    FaultyDisk disk{dataDir.path(), "services"};
};

TEST_F(DiskFaultsJourney, AFullDiskOrAReadOnlyFolderIsToldAndLosesNothing) {
    for (const Fault fault : {Fault::Full, Fault::ReadOnly}) {
        SCOPED_TRACE(fault == Fault::Full ? "full" : "read-only");
        Ask("Saved before");
        const int saved = static_cast<int>(Saved().size());

        disk.Set(fault);
        Ask("Sent while it fails");
        if (fault == Fault::Full)
            Screenshot("save-failed");
        EXPECT_TRUE(TextAppears("full or read-only"));
        Ask("And another");
        EXPECT_EQ(Saved().size(), saved + 4) << "The rows stay in memory";

        disk.Set(Fault::None);
        Advance(25);
        RestartToMain();
        const QStringList texts = Saved();
        ASSERT_EQ(texts.size(), saved + 4);
        EXPECT_EQ(texts[saved - 2], "Saved before");
        EXPECT_EQ(texts[saved], "Sent while it fails");
        EXPECT_EQ(texts[saved + 2], "And another");
    }
}

class WholeDiskFaultsJourney : public ChatJourney {
protected:
    FaultyDisk disk{dataDir.path()};
};

// The services keep their files beside the app's, so a full disk fails their writes as well.
TEST_F(WholeDiskFaultsJourney, AFullOrReadOnlyDiskIsToldAsThatAndNotAsALostConnection) {
    for (const auto& [fault, told] :
         {std::pair(Fault::Full, "Not saved: the disk is full. No credit was used."),
          std::pair(Fault::ReadOnly, "Not saved: the disk is read-only. No credit was used.")}) {
        SCOPED_TRACE(told);
        Ask("Saved before");
        disk.Set(fault);
        Ask("Sent while it fails");
        EXPECT_TRUE(TextAppears(told));
        if (fault == Fault::Full)
            Screenshot("disk-full-answer");
        EXPECT_FALSE(ShowsText("connection was lost"));
        EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_GENERATING")));

        disk.Set(Fault::None);
        Advance(25);
        RestartToMain();
        const QStringList texts = Saved();
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts[texts.size() - 2], "Sent while it fails");
        EXPECT_TRUE(texts.back().contains(told)) << texts.back().toStdString();
    }

    // Whatever else breaks an answer off while the disk fails, the disk is what the user can mend.
    disk.Set(Fault::Full);
    Services().router.Override("chatWithAI", {.body = "Half and half", .dropAfterBytes = 8});
    Ask("Cut short");
    EXPECT_TRUE(TextAppears("Cut off: the disk is full or read-only"));
    EXPECT_FALSE(ShowsText("connection was lost"));
}

/// The sign-in and the boot, with every write below the data folder failing, the services' too.
class SignInDiskFaultsJourney : public Journey {
protected:
    /// A guest on the main screen, once the disk has failed and the app has saved since.
    void AGuestOnAFailingDisk() {
        ASSERT_TRUE(Appears("skipIntro"));
        Click("skipIntro");
        WaitForMain();
        disk.Set(Fault::ReadOnly);
        // Until the app's next save, which finds the disk failing.
        Advance(25);
    }

    FaultyDisk disk{dataDir.path()};
};

TEST_F(SignInDiskFaultsJourney, AFailingDiskIsToldAsThatWhileSigningIn) {
    constexpr auto kTold = "Not signed in: disk full or read-only";
    // A guest's first sign-in, which starts by itself after the intro, and then from the button.
    disk.Set(Fault::ReadOnly);
    ASSERT_TRUE(Appears("skipIntro"));
    Click("skipIntro");
    ASSERT_TRUE(TextAppears(kTold));
    Screenshot("sign-in-disk-read-only");
    Advance(1);
    Click("okButton");
    ASSERT_TRUE(Appears("anonymousButton")) << "The way to try again stays";
    Click("anonymousButton");
    EXPECT_TRUE(TextAppears(kTold));
    Advance(1);
    Click("okButton");

    disk.Set(Fault::None);
    Click("anonymousButton");
    WaitForMain();

    // The e-mail form, where a refusal with a reason of its own is still told as that.
    constexpr auto kEmail = "lin@example.com";
    RegisterByMail(kEmail, "secret");
    OpenMailLink(kEmail);
    Advance(4);
    disk.Set(Fault::Full);
    Click("signInByEmailButton");
    Type("LoginByEmail/emailField", kEmail);
    Type("LoginByEmail/passwordField", "wrong");
    PressKey(Qt::Key_Return);
    EXPECT_TRUE(TextAppears("Error: WrongPassword"));
    disk.Set(Fault::None);
    Type("LoginByEmail/passwordField", "secret");
    PressKey(Qt::Key_Return);
    ASSERT_TRUE(Disappears("LoginByEmail"));
    WaitForMain();
    Advance(25);

    // The boot of one who is signed in, whose backend cannot keep the session. A disk that is
    // read-only at the start is told in a window of its own instead.
    disk.Set(Fault::Full);
    Restart();
    EXPECT_TRUE(TextAppears("the disk is full"));
    Screenshot("boot-disk-full");
    EXPECT_FALSE(ShowsText("connection"));
    EXPECT_FALSE(ShowsText(qtTrId("TXT_BOOT_OFFLINE")));
}

// The login popup tells a failed sign-in, and its buttons add no message of their own.
TEST_F(SignInDiskFaultsJourney, TheLoginPopupTellsAFailingDiskOnce) {
    ASSERT_NO_FATAL_FAILURE(AGuestOnAFailingDisk());
    LoginPopup::Show();
    Click("Login/googleButton");
    Click("test-sam");
    ASSERT_TRUE(TextAppears("Not signed in: disk full or read-only"));
    Advance(0.5);
    Screenshot("login-popup-disk-read-only");
    EXPECT_FALSE(IsShown("okButton"));
    EXPECT_TRUE(IsShown("Login/googleButton"));
}

// The sign-in buttons themselves tell nothing: a failure reaches what hosts them, with its code,
// and the boot above is where a failing disk is told.
TEST_F(SignInDiskFaultsJourney, TheSignInButtonsTellNothingThemselves) {
    ASSERT_NO_FATAL_FAILURE(AGuestOnAFailingDisk());
    auto* node = qobject_cast<zemko::AuthenticateNode*>(
        Load("import Vela.Cloud; AuthenticateNode { anchors.fill: parent }"));
    ASSERT_TRUE(node);
    QList<int> failures;
    QObject::connect(node, &zemko::AuthenticateNode::authFailed, node,
                     [&](int code) { failures.append(code); });
    node->Login(zemko::AuthType::Google);
    Click("test-sam");
    ASSERT_TRUE(Eventually([&] { return !failures.isEmpty(); }));
    Advance(1);
    EXPECT_FALSE(ShowsText("Not signed in: disk full or read-only"));
    EXPECT_FALSE(IsShown("okButton"));
    EXPECT_TRUE(Authenticate::DiskAtFault(zemko::AuthError(failures.front())));
}

/// A real small file system, filled up while the app runs. Mounting it takes root, so it is tried
/// in the long form only, and skipped with a message where the mount is refused.
class SmallDiskFaultsJourney : public ChatJourney {
protected:
    SmallDiskFaultsJourney() {
        if (disk && disk->Mounted())
            options.dataDir = disk->FilePath("data");
    }

    void SetUp() override {
        if (!disk)
            GTEST_SKIP() << "Runs under --soak, which mounts a small file system";
        if (!disk->Mounted())
            GTEST_SKIP() << "A tmpfs could not be mounted here, so the real full disk is not tried";
        ChatJourney::SetUp();
    }

    const std::unique_ptr<zemko::test::SmallDisk> disk =
        zemko::test::SoakOr(0, 1) ? std::make_unique<zemko::test::SmallDisk>(24) : nullptr;
};

TEST_F(SmallDiskFaultsJourney, AFilledFileSystemIsToldAsAFullDiskAndLosesNothing) {
    Ask("Saved before");
    disk->Fill();
    for (int message = 1; message <= 3; ++message)
        Ask(QString("Sent on a full disk %1").arg(message));
    Screenshot("small-disk-full");
    EXPECT_TRUE(TextAppears("full or read-only"));
    EXPECT_FALSE(ShowsText("connection was lost"));
    EXPECT_FALSE(ShowsText(qtTrId("TXT_CHAT_GENERATING")));

    disk->Free();
    Advance(25);
    RestartToMain();
    const QStringList texts = Saved();
    for (int message = 1; message <= 3; ++message)
        EXPECT_TRUE(texts.contains(QString("Sent on a full disk %1").arg(message))) << message;
}

/// Which rows of the chat record a fault changes a byte of, and what the next start tells.
struct Damage {
    const char* name;
    const char* rows;
    const char* notice;
};

class DamagedChatFaultsJourney : public DiskFaultsJourney,
                                 public testing::WithParamInterface<Damage> {};

TEST_P(DamagedChatFaultsJourney, CostsOnlyWhatCannotBeReadAndKeepsIt) {
    Ask("Worth keeping");
    Ask("Worth keeping too");
    QStringList expected = Saved();
    ASSERT_GE(expected.size(), 4);
    StopRuntime();
    const QString where = "entry = '" + zemko::LocalData::EncodeString("UserChatSaveData") +
                          "' AND copy = 0 AND " + GetParam().rows;
    const QString file = dataDir.filePath("save.db");
    const int damaged = zemko::test::DamageSealedRows(file, where);
    ASSERT_GE(damaged, 1);
    QSet<QByteArray> damagedBytes;
    zemko::Database(file).ForEach("SELECT sealed FROM rows WHERE " + where.toStdString(), {},
                                  [&](const zemko::SqlRow& row) { damagedBytes << row.Blob(0); });
    if (damaged == 1)
        expected.removeAt(2);
    else
        expected.clear();

    StartRuntime();
    WaitForMain();
    Screenshot(damaged == 1 ? "save-rows-set-aside" : "save-unreadable");
    EXPECT_TRUE(TextAppears(GetParam().notice));
    EXPECT_EQ(Saved(), expected);
    if (!expected.isEmpty())
        EXPECT_TRUE(TextAppears(expected.back()));
    Ask("A new start");
    RestartToMain();
    EXPECT_EQ(Saved().mid(0, expected.size()), expected) << "Nothing more is lost later";
    StopRuntime();

    QSet<QByteArray> kept;
    zemko::Database(file).ForEach("SELECT sealed FROM rows WHERE copy > 0", {},
                                  [&](const zemko::SqlRow& row) { kept << row.Blob(0); });
    EXPECT_TRUE(kept.contains(damagedBytes)) << "What could not be read is kept as it was";
}

INSTANTIATE_TEST_SUITE_P(
    , DamagedChatFaultsJourney,
    testing::Values(Damage{"OneRow",
                           "key = (SELECT key FROM rows WHERE list = 'ChatTexts' AND copy = 0 "
                           "ORDER BY key LIMIT 1 OFFSET 2) AND list = 'ChatTexts'",
                           "1 damaged message set aside"},
                    Damage{"EveryRow", "1", "damaged and set aside"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vela::test
