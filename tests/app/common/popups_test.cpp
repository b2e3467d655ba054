#include "app/backend/config/fixed_texts.h"
#include "app/backend/manager/game_manager.h"
#include "app/backend/profile/user_property.h"
#include "app/backend/records/user_save_data.h"
#include "app/common/dialogs/confirm_dialog.h"
#include "app/common/dialogs/mini_notification_popup.h"
#include "app/common/loading/loading_popup.h"
#include "platform/base/files.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <set>

namespace vela {
namespace {

using namespace testing;

class CommonPopupsTest : public test::UiTest {
protected:
    void OnRuntimeStarted() override {
        test::ProvideTestDevice();
        UiTest::OnRuntimeStarted();
    }

    std::function<void()> Note(const QString& call) {
        return [this, call] { calls << call; };
    }

    QStringList calls;
};

TEST_F(CommonPopupsTest, ADialogFormatsOnlySizeTagsAndRunsOneAction) {
    ConfirmDialog::Show("<img src='http://x/a'>", NotificationDefine::TXT_ERR, Note("yes"),
                        Note("no"), "Delete");
    EXPECT_EQ(TextOf("titleText"), "&lt;img src='http://x/a'&gt;");
    EXPECT_EQ(TextOf("contentText"),
              "Oops! Something went wrong.<br><small>Our team has been notified.</small>");
    EXPECT_EQ(TextOf("yesButton") + TextOf("noButton"), "DeleteNO");

    PressKey(Qt::Key_Escape);
    Click("noButton");

    EXPECT_TRUE(Disappears("ConfirmDialog"));
    EXPECT_THAT(calls, ElementsAre("no"));
}

TEST_F(CommonPopupsTest, ANoticeBreaksItsLinesAndClosesInRealTime) {
    const QString line(41, 'a');
    const std::pair<QString, QString> cases[] = {
        {line, line},
        {line + line + 'b', line + '\n' + line + "\nb"},
        {line.chopped(1) + "😀", line.chopped(1) + "\n😀"}};
    for (const auto& [message, broken] : cases)
        EXPECT_EQ(MiniNotificationPopup::InsertNewlines(message), broken);

    Clock::Ins().SetTimeScale(0);
    MiniNotificationPopup::Show(1, "Too short");
    MiniNotificationPopup::Show(120, "Too long");
    Advance(3);
    EXPECT_TRUE(ShowsText("Too short"));
    Advance(1);
    EXPECT_TRUE(!ShowsText("Too short") && ShowsText("Too long"));
    Advance(7);
    EXPECT_FALSE(IsShown("MiniNotification"));
}

/// The texts that the app's code shows as notices: the ids in the arguments of each call of
/// MiniNotificationPopup::Show; in the body of a function called there that makes the text (a
/// literal id there ending in "_" names every id of the translations that begins so); and those of
/// each function that hands a parameter of its own on to a notice, such as a check that shows its
/// complaint. A literal text is in the app's own words, which keep their wording and the
/// notice's line rule whatever they are given. Any other literal text, or a text that cannot be
/// traced, is a fault of its own, told in `untraced`.
class AppNotices {
public:
    AppNotices() {
        const QString root = VELA_SOURCE_DIR;
        for (QDirIterator files(root + "/assets/i18n/en", {"*.ts"}, QDir::Files);
             files.hasNext();) {
            static const QRegularExpression message(R"re(<message id="(TXT_\w+)")re");
            for (auto id = message.globalMatch(zemko::Files::Read(files.next())); id.hasNext();)
                translated << id.next().captured(1);
        }
        // The framework makes some of the texts that the app's notices show.
        for (const QString& folder : {"/app", "/framework"}) {
            for (QDirIterator files(root + folder, {"*.cpp"}, QDir::Files,
                                    QDirIterator::Subdirectories);
                 files.hasNext();) {
                const QString path = files.next();
                if (!path.endsWith("mini_notification_popup.cpp"))
                    sources.emplace_back(QFileInfo(path).fileName(), zemko::Files::Read(path));
            }
        }
        for (const auto& [file, source] : sources)
            Collect(file, source, "MiniNotificationPopup::Show", 0);
    }

    std::set<QString> ids;
    QStringList untraced;

private:
    /// The text between the bracket at `open` and its match, outside quotes.
    static QString Between(const QString& source, qsizetype open) {
        const QChar opening = source[open];
        const QChar closing = opening == '(' ? ')' : '}';
        int depth = 0;
        bool quoted = false;
        for (qsizetype at = open; at < source.size(); ++at) {
            const QChar character = source[at];
            if (quoted) {
                if (character == '\\')
                    ++at;
                else if (character == '"')
                    quoted = false;
            } else if (character == '"') {
                quoted = true;
            } else if (character == opening) {
                ++depth;
            } else if (character == closing && --depth == 0) {
                return source.mid(open + 1, at - open - 1);
            }
        }
        return {};
    }

    /// The parameters of the function or lambda whose body holds `at`, and its name.
    static std::pair<QString, QString> Around(const QString& source, qsizetype at) {
        static const QRegularExpression definition(
            R"((?:^(?:[\w:<>&*]+[ \t]+)*(?:\w+::)?(\w+)\(([^()]*)\)[ \t]*(?:const[ \t]*)?\{)|(?:\b(\w+)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\)\s*\{))",
            QRegularExpression::MultilineOption);
        std::pair<QString, QString> found;
        for (auto match = definition.globalMatch(source.left(at)); match.hasNext();) {
            const auto next = match.next();
            found = !next.captured(3).isEmpty() ? std::pair{next.captured(3), next.captured(4)}
                                                : std::pair{next.captured(1), next.captured(2)};
        }
        return found;
    }

    /// The ids of the body of a function that some source defines, when it holds any.
    bool CollectFromBody(const QString& name) {
        const QRegularExpression definition("^[\\w:<>&* \\t]*\\b" + name +
                                                "\\([^;{}]*\\)[ \\t]*(?:const[ \\t]*)?\\{",
                                            QRegularExpression::MultilineOption);
        for (const auto& [file, source] : sources) {
            const auto match = definition.match(source);
            if (!match.hasMatch())
                continue;
            const QString body = Between(source, match.capturedEnd() - 1);
            bool found = false;
            for (auto text = Literals().globalMatch(body); text.hasNext();) {
                const QString value = text.next().captured(1);
                if (!value.startsWith("TXT_"))
                    continue;
                found = true;
                if (!value.endsWith('_'))
                    ids.insert(value);
                for (const QString& id : translated) {
                    if (value.endsWith('_') && id.startsWith(value))
                        ids.insert(id);
                }
            }
            return found;
        }
        return false;
    }

    static const QSet<QString>& FixedWords() {
        static const QSet<QString> words{
            "Connect to server!",
            "Email invalid!",
            "Error: ",
            "Failed!",
            "Link account success, email: ",
            "Login failed!, error: ",
            "Login success!",
            "Login success! Welcome ",
            "Password empty!",
            "Password weakness!",
            "Repassword wrong!",
            "Success!",
            "UpdateUserProfileAsync encountered an error: ",
            "User profile updated successfully.",
            "Welcome ",
            "You need verify email!",
        };
        return words;
    }

    static const QRegularExpression& Literals() {
        static const QRegularExpression literal(R"delim("((?:[^"\\]|\\.)*)")delim");
        return literal;
    }

    void Collect(const QString& file, const QString& source, const QString& function, int depth) {
        static const QRegularExpression word(R"(\b[A-Za-z_]\w*\b)");
        static const QRegularExpression called(R"(\b(\w+)\()");
        const QRegularExpression call((function.contains("::") ? "" : "(?<![\\w.>:])") +
                                      QRegularExpression::escape(function) + "\\(");
        for (auto match = call.globalMatch(source); match.hasNext();) {
            const qsizetype open = match.next().capturedEnd() - 1;
            // The definition of a forwarder is not a call of it.
            const qsizetype lineStart = source.lastIndexOf('\n', open) + 1;
            if (source.mid(lineStart, open - lineStart).contains(QRegularExpression(R"(^\S)")))
                continue;
            const QString arguments = Between(source, open);
            bool traced = false;
            for (auto text = Literals().globalMatch(arguments); text.hasNext();) {
                const QString value = text.next().captured(1);
                if (value.startsWith("TXT_")) {
                    ids.insert(value);
                    traced = true;
                } else if (!FixedWords().contains(value)) {
                    untraced << QString("%1: the text \"%2\"").arg(file, value);
                }
            }
            for (auto inner = called.globalMatch(arguments); !traced && inner.hasNext();)
                traced = CollectFromBody(inner.next().captured(1));
            if (traced || arguments.contains('"'))
                continue;
            const auto [name, parameters] = Around(source, open);
            bool forwards = false;
            for (auto token = word.globalMatch(arguments); token.hasNext() && !forwards;) {
                forwards = QRegularExpression("\\b" + token.next().captured() + "\\b")
                               .match(parameters)
                               .hasMatch();
            }
            if (forwards && depth < 3 && !name.isEmpty())
                Collect(file, source, name, depth + 1);
            else
                untraced << QString("%1: %2(%3)").arg(file, function, arguments.simplified());
        }
    }

    QStringList translated;
    std::vector<std::pair<QString, QString>> sources;
};

// The notice cuts every 41 units, even inside a word, so the app's own notices are worded to fit
// one line with the longest value that they are given. The notices are those of the code.
TEST_F(CommonPopupsTest, TheAppsOwnNoticesAreNeverCutInsideAWord) {
    const std::map<QString, QString> longestValues{
        {"TXT_BROWSER_WAIT", "60"},
        // Dictation falls back to the language of a model that is there: English alone.
        {"TXT_VOICE_DICTATION_FALLBACK", QLocale("en-US").nativeLanguageName()}};
    const AppNotices notices;
    EXPECT_THAT(notices.untraced, IsEmpty()) << "Give each notice of ours a text id";
    EXPECT_GE(notices.ids.size(), 25u);
    for (const QString& id : notices.ids) {
        // The app's own words for a picture it cannot take stand as they are, and a saved
        // picture's notice gives its whole path, which is cut where it must be.
        if (id == "TXT_UPLOAD_UNSUPPORTED" || id == "TXT_IMAGE_SAVED")
            continue;
        const QByteArray key = id.toUtf8();
        QString text = qtTrId(key.constData());
        // A count is at its longest, as a plural form is.
        if (text.contains("%n"))
            text = qtTrId(key.constData(), std::numeric_limits<int>::max());
        EXPECT_NE(text, id) << "No text for " << id.toStdString();
        if (text.contains("%1")) {
            const auto value = longestValues.find(id);
            ASSERT_NE(value, longestValues.end())
                << "Give " << id.toStdString() << " its longest value";
            text = text.arg(value->second);
        }
        EXPECT_FALSE(MiniNotificationPopup::InsertNewlines(text).contains('\n'))
            << id.toStdString() << ": " << text.toStdString();
    }
}

TEST_F(CommonPopupsTest, ADismissedWaitStillCallsBackButLeavesTheOfferOpen) {
    LoadingPopup::Hooks::Ins().dismissSubscription = Note("offer closed");
    LoadingPopup::Hooks::Ins().moveJobToBackground = Note("moved");
    QQuickItem* ad = GameManager::Ins().CurrAds = Load("Item {}");
    LoadingPopup::Show(3, true, Note("first"));
    LoadingPopup::Show(1, true, Note("ignored"));
    EXPECT_FALSE(ad->isVisible());
    LoadingPopup::Dismiss();
    Advance(4);
    EXPECT_THAT(calls, ElementsAre("first"));
    EXPECT_TRUE(ad->isVisible());

    LoadingPopup::Show(3, true);
    Click("LoadingPopup/closeButton");
    EXPECT_THAT(calls, ElementsAre("first", "offer closed", "moved"));
    EXPECT_EQ(LoadingPopup::Ins(), nullptr);
}

TEST_F(CommonPopupsTest, TheRatingPromptComesEveryMinuteUntilTheUserHasRated) {
    GameManager& manager = GameManager::Ins();
    manager.Init();
    for (const char* button : {"closeButton", "ButtonGrating"}) {
        manager.ShowGrating();
        EXPECT_FALSE(IsShown("Rating"));
        Advance(60);
        manager.ShowGrating();
        Click(QString("Rating/") + button);
        EXPECT_TRUE(Disappears("Rating"));
    }
    Advance(60);
    manager.ShowGrating();
    EXPECT_FALSE(IsShown("Rating"));
}

TEST_F(CommonPopupsTest, EveryFourthCallShowsAnInterstitialExceptToASubscriber) {
    GameManager& manager = GameManager::Ins();
    manager.interstitialDue.Add(nullptr, Note("ad"));
    manager.Init();
    for (int call = 1; call <= 16; ++call) {
        UserProperty::SetIsSubcription(call > 8 ? 1 : 0);
        manager.ShowInterAds(true, 0);
        Frames();
        EXPECT_THAT(calls, SizeIs(std::min(call, 8) / 4)) << call;
    }
}

} // namespace
} // namespace vela
