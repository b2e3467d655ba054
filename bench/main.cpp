// Drives the release build of the app offscreen, on the real clock and against the local services,
// and writes what it measured to a flat JSON object. See docs/performance.md.

#include "app/backend/records/user_chat_save_data.h"
#include "app/image/history/history_tab.h"
#include "app/image/viewer/image_ai_drawer_popup.h"
#include "app/main/settings_types.h"
#include "app/main/start.h"
#include "bench/frame_probe.h"
#include "framework/ui/screens/base_popup.h"
#include "platform/engine/assets.h"
#include "platform/engine/runtime.h"
#include "platform/engine/scene/stage.h"
#include "platform/engine/storage/save_store.h"
#include "platform/ports/device/image_gallery.h"
#include "services/local_services.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <httplib.h>
#include <sys/resource.h>

#include <cstdio>
#include <random>
#include <thread>

namespace vela::bench {
namespace {

using namespace zemko;
using Clock = std::chrono::steady_clock;

constexpr int kSavedMessages = 20'000;
constexpr int kFewMessages = 20;
constexpr int kAnswerCharacters = 4'000;
constexpr int kAnswerPieces = 200;
// Within BackendSettings.maxAnswerBytes, 128 KiB.
constexpr int kUnbrokenAnswerBytes = 127 * 1024;
constexpr int kStarts = 7;
// Each costs a credit, and a new guest has ten.
constexpr int kAnswers = 5;
constexpr int kPopupRounds = 200;
constexpr QSize kPhotoSize{4000, 3000};
// Five pages of the history's twelve.
constexpr int kHistoryPictures = 60;
// The waits that the boot makes on purpose: the boot loader's delay before its first step (0.5 s),
// the pause before signing in and the one before fetching the user's document (0.2 s each).
constexpr double kFixedBootWaitsMs = 900;

/// How many times longer than usual a wait may last: more under a profiler that slows the app.
double patience = 1;
/// The one figure asked for, if any: the run stops once it is taken.
QString onlyFigure;

bool Only(std::string_view key) {
    return onlyFigure == QLatin1StringView(key.data(), qsizetype(key.size()));
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto place = static_cast<std::size_t>(std::ceil(share * double(values.size()))) - 1;
    return values[std::min(place, values.size() - 1)];
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double ResidentMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Runs the event loop until `condition` holds; false when `seconds` pass first. It looks every
/// few milliseconds and sleeps in between, so that the app's own work is all that keeps it awake.
bool WaitFor(const std::function<bool()>& condition, double seconds = 30) {
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(2);
    QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * patience * 1000)), &loop,
                       &QEventLoop::quit);
    loop.exec();
    return condition();
}

void Rest(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), &loop, &QEventLoop::quit);
    loop.exec();
}

/// Process time over `seconds` of rest, as a share of one core.
double CpuPercentAtRest(double seconds) {
    const double cpu = CpuSeconds();
    const auto since = Clock::now();
    Rest(seconds);
    return 100 * (CpuSeconds() - cpu) / (Milliseconds(Clock::now() - since) / 1000);
}

void Note(const char* what, double value) {
    std::fprintf(stderr, "  %s: %.2f\n", what, value);
    std::fflush(stderr);
}

void Require(bool holds, const char* what) {
    if (holds)
        return;
    if (Runtime::Current().Find<Stage>() && Stage::Ins().Window())
        Stage::Ins().Window()->grabWindow().save(QDir::temp().filePath("vela-bench-failed.png"));
    throw std::runtime_error(what);
}

// --- Finding and touching what is on screen -------------------------------------------------

bool IsShown(const QQuickItem* item) {
    return item->isVisible() && item->opacity() > 0;
}

QQuickItem* FindIn(QQuickItem* item, const QString& name) {
    if (!IsShown(item))
        return nullptr;
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (QQuickItem* found = FindIn(*child, name))
            return found;
    return item->objectName() == name ? item : nullptr;
}

QQuickItem* FindNow(const QString& name) {
    return FindIn(Stage::Ins().Root(), name);
}

QQuickItem* Find(const QString& name) {
    QQuickItem* item = nullptr;
    WaitFor([&] { return (item = FindNow(name)) != nullptr; });
    Require(item != nullptr, qPrintable("Never shown: " + name));
    return item;
}

void Click(QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    // A press where the pointer has not moved to first can be lost on a window just opened.
    QTest::mouseMove(Stage::Ins().Window(), centre.toPoint());
    QTest::mouseClick(Stage::Ins().Window(), Qt::LeftButton, {}, centre.toPoint());
}

void Click(const QString& name) {
    Click(Find(name));
}

bool IsOnMain() {
    return FindNow("Main") && !FindNow("Splash") && !FindNow("loadingFade") &&
           !FindNow("LoadingPopup");
}

/// Goes on as a guest past the intro and the sign-in, if they are asked.
void WaitForMain() {
    for (int screen = 0; screen < 4; ++screen) {
        QQuickItem* wayOn = nullptr;
        WaitFor([&] {
            wayOn = FindNow("skipIntro") ? FindNow("skipIntro") : FindNow("anonymousButton");
            return wayOn || IsOnMain();
        });
        if (!wayOn)
            break;
        Click(wayOn);
    }
    Require(WaitFor(IsOnMain), "The app did not reach its main screen");
}

/// Waits for the next frame that shows what was asked before it.
double NextFrameMs(FrameProbe& probe, Clock::time_point since) {
    const qint64 seen = probe.Frames();
    Require(WaitFor([&] { return probe.Frames() > seen; }, 5), "No frame came");
    return Milliseconds(Clock::now() - since);
}

/// Milliseconds from the click that selects the tab to the next frame; 0 when it was open already.
/// A page may open a popup over the tab bar as it first shows (the games page its quiz's
/// introduction), which a press outside it closes; it clicks again once a second press would no
/// longer be a double click on that popup, which the popup would take as it went.
double OpenTab(FrameProbe& probe, const QString& name) {
    QQuickItem* tab = Find(name);
    const double doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
    for (int attempt = 0; attempt < 3 && !tab->property("selected").toBool(); ++attempt) {
        const auto since = Clock::now();
        Click(tab);
        if (tab->property("selected").toBool())
            return NextFrameMs(probe, since);
        Rest(doubleClick + 0.1);
    }
    Require(tab->property("selected").toBool(), qPrintable("The tab did not open: " + name));
    return 0;
}

// --- A conversation of many messages ----------------------------------------------------------

void SeedConversation(int messages) {
    UserChatSaveData& record = UserChatSaveData::Ins();
    record.ChatTexts.Clear();
    for (int index = 0; index < messages; ++index) {
        const bool fromUser = index % 2 == 0;
        record.ChatTexts.Append(ChatTextData(
            QString("Message %1. ").arg(index) +
                QString(fromUser ? "What would you do on a rainy afternoon?"
                                 : "I would read by the window, then cook something slow and "
                                   "warm, and call a friend while it simmers.")
                    .repeated(1 + index % 3),
            fromUser ? StyleChat::User : StyleChat::BotAssistant, {}));
    }
    record.Save();
}

/// A model server that answers every chat with the same long text, piece by piece, as a real one
/// streams it: by default 4,000 characters in words. The local services put it behind their chat
/// routes.
class StreamingModel {
public:
    explicit StreamingModel(QString piece = " " +
                                            QString(kAnswerCharacters / kAnswerPieces - 1, 'a'),
                            int pieces = kAnswerPieces) {
        server.set_keep_alive_max_count(1);
        server.Post("/v1/chat/completions", [this, piece, pieces](const auto&,
                                                                  httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/event-stream", [this, piece, pieces](std::size_t, httplib::DataSink& sink) {
                    const QByteArray event =
                        "data: " +
                        QJsonDocument(
                            QJsonObject{
                                {"choices", QJsonArray{QJsonObject{
                                                {"delta", QJsonObject{{"content", piece}}}}}}})
                            .toJson(QJsonDocument::Compact) +
                        "\n\n";
                    for (int index = 0; index < pieces; ++index) {
                        if (!sink.write(event.data(), std::size_t(event.size())))
                            return false;
                        std::this_thread::sleep_for(std::chrono::milliseconds(8));
                    }
                    sink.write("data: [DONE]\n\n", 14);
                    sink.done();
                    ended = Clock::now().time_since_epoch().count();
                    return true;
                });
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    Q_DISABLE_COPY_MOVE(StreamingModel)
    ~StreamingModel() {
        server.stop();
        thread.join();
    }

    QString Url() const { return QString("http://127.0.0.1:%1/v1").arg(port); }
    /// When the last answer was sent whole.
    Clock::time_point Ended() const { return Clock::time_point(Clock::duration(ended.load())); }

private:
    std::atomic<Clock::rep> ended = 0;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

/// The costs of the frames that show more of one answer as it streams in on the general chat.
std::vector<double> StreamOneAnswer(FrameProbe& probe, const QString& message) {
    Click("chatTab");
    Rest(0.5);
    QQuickItem* input = Find("chatInput");
    Click(input);
    input->forceActiveFocus();
    input->setProperty("text", message);
    // Keys reach only an active window, and activation arrives as an event.
    Require(
        WaitFor([&] { return Stage::Ins().Window()->isActive() && input->hasActiveFocus(); }, 5),
        qPrintable(QString("The input never took the keyboard (%1 %2 %3)")
                       .arg(Stage::Ins().Window()->isActive())
                       .arg(input->hasActiveFocus())
                       .arg(input->metaObject()->className())));
    // Only the frames that show more of the answer count. Those in between, which show no new
    // text, cost a tenth as much and are about as many, so with them the median would jump
    // between the two kinds from one run to the next.
    const auto* rows = Find("chatList")->property("model").value<QAbstractItemModel*>();
    const QMetaObject::Connection grew = QObject::connect(rows, &QAbstractItemModel::dataChanged,
                                                          &probe, [&probe] { probe.Mark(); });
    probe.Reset();
    QTest::keyClick(Stage::Ins().Window(), Qt::Key_Return);
    Require(WaitFor([] { return FindNow("chatInput") == nullptr; }, 5), "The answer never began");
    Require(WaitFor([] { return FindNow("chatInput") != nullptr; }, 60), "The answer never ended");
    QObject::disconnect(grew);
    return probe.MarkedCosts();
}

/// The costs of the frames while 18 flicks run through `list`: one way and back, as a reader would.
std::vector<double> FlickThrough(FrameProbe& probe, QQuickItem* list) {
    std::vector<double> costs;
    for (int round = 0; round < 3; ++round) {
        for (const double velocity : {-6000, -6000, -6000, 6000, 6000, 6000}) {
            Rest(0.1);
            probe.Reset();
            QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, velocity));
            Rest(0.05);
            WaitFor([&] { return !list->property("moving").toBool(); }, 10);
            costs.insert(costs.end(), probe.Costs().begin(), probe.Costs().end());
        }
    }
    Note("frames", double(costs.size()));
    return costs;
}

// --- Pictures ---------------------------------------------------------------------------------

/// A photo as a phone camera takes it: 12 megapixels of detail that JPEG cannot shrink to nothing.
QString WritePhoto(const QTemporaryDir& folder) {
    QImage photo(kPhotoSize, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 0, kPhotoSize.height());
    sky.setColorAt(0, QColor(70, 120, 200));
    sky.setColorAt(1, QColor(230, 190, 140));
    painter.fillRect(photo.rect(), sky);
    std::mt19937 random(7);
    for (int stroke = 0; stroke < 4000; ++stroke) {
        const auto at = [&](int limit) { return int(random() % unsigned(limit)); };
        painter.setPen(QPen(QColor::fromHsv(at(360), 80 + at(120), 90 + at(160)), 1 + at(9)));
        painter.drawLine(at(kPhotoSize.width()), at(kPhotoSize.height()), at(kPhotoSize.width()),
                         at(kPhotoSize.height()));
    }
    painter.end();
    const QString path = folder.filePath("photo.jpg");
    if (!photo.save(path, "JPG", 90))
        throw std::runtime_error("Cannot write the photo");
    return path;
}

/// The gallery in which the user picks that photo.
struct PickedPhoto : ImageGallery {
    explicit PickedPhoto(QString path) : path(std::move(path)) {}
    Task<std::optional<QString>> PickImage(QString, QString) override { co_return path; }

    QString path;
};

/// Gives the user who made the last picture `total` more from text, each a file of its own, as if
/// each had been made in turn.
void FillPictureHistory(int total) {
    services::Store& store = Runtime::Current().Require<services::LocalServices>().store;
    const std::optional<QString> user = store.Text("SELECT user FROM ai_pictures LIMIT 1", {});
    const std::optional<QString> file = store.Text("SELECT file FROM ai_pictures LIMIT 1", {});
    if (!user || !file)
        throw std::runtime_error("No picture was made");
    for (int index = 0; index < total; ++index) {
        const QString name = QString("bench%1.jpg").arg(index);
        store.Execute("INSERT INTO ai_files SELECT ?, bytes FROM ai_files WHERE name = ?",
                      {name, *file});
        store.Execute("INSERT INTO ai_pictures VALUES (?, ?, ?, '', ?, ?, 0)",
                      {*user, QString("bench%1").arg(index), name, QString("Picture %1").arg(index),
                       QDateTime::currentSecsSinceEpoch()});
    }
}

// --- One run of the app in this process -------------------------------------------------------

class App {
public:
    /// No tutorial plays unless asked: the users measured here have seen them, and a new user's
    /// chat tutorial holds every tap elsewhere.
    App(const QString& dataDir, const QString& modelUrl, bool tutorials = false) {
        RuntimeOptions options{.dataDir = dataDir};
        options.settings = QJsonObject{{"GlobalConfig", QJsonObject{{"adsEnabled", false}}},
                                       {"LocalServices", QJsonObject{{"modelUrl", modelUrl}}}};
        // Each waits for one that never plays.
        if (!tutorials)
            options.settings["TutorialAsset"] = QJsonObject{
                {"tutorials", QJsonArray{QJsonObject{{"id", 1}, {"dependOnTutorial", 0}},
                                         QJsonObject{{"id", 2}, {"dependOnTutorial", 0}}}}};
        runtime = std::make_unique<Runtime>(std::move(options));
        AddSettingsTypes(runtime->Get<Assets::SettingsTypes>());
        Assets::CheckSettings();
        SaveStore::Ins();
        StartApp();
        probe = std::make_unique<FrameProbe>(*Stage::Ins().Window());
    }
    Q_DISABLE_COPY_MOVE(App)
    ~App() {
        probe.reset();
        runtime.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrameProbe& Probe() { return *probe; }

private:
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<FrameProbe> probe;
};

// --- Start-up, in fresh processes ---------------------------------------------------------------

/// Milliseconds from starting `program` to the line that says its first frame is shown.
double TimeToFirstFrame(const QString& program, const QStringList& arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    const auto started = Clock::now();
    process.start(program, arguments);
    double elapsed = -1;
    while (elapsed < 0 && process.waitForReadyRead(30'000)) {
        output += process.readAll();
        if (output.contains("The first frame is shown"))
            elapsed = Milliseconds(Clock::now() - started);
    }
    process.terminate();
    if (!process.waitForFinished(10'000))
        process.kill();
    process.waitForFinished();
    if (elapsed < 0)
        throw std::runtime_error(("No first frame from " + program + ":\n" + output).toStdString());
    return elapsed;
}

/// A settings file that leaves the app as it ships, except that its default profile writes the
/// log, where the app says when its first frame is shown.
QString WriteLoggingSettings(const QTemporaryDir& folder) {
    QFile profiles(":/assets/GameAssets/Profiles.json");
    if (!profiles.open(QIODevice::ReadOnly))
        throw std::runtime_error("The profiles are missing");
    QJsonObject settings = QJsonDocument::fromJson(profiles.readAll()).object();
    QJsonArray list = settings["profiles"].toArray();
    for (QJsonValueRef profile : list) {
        QJsonObject changed = profile.toObject();
        changed["verboseLog"] = true;
        profile = changed;
    }
    settings["profiles"] = list;
    const QString path = folder.filePath("settings.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("Cannot write the settings");
    file.write(QJsonDocument(QJsonObject{{"Profiles", settings}}).toJson());
    return path;
}

/// The bare window that the app's first frame is compared with.
int ShowBareWindow(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQuickView view;
    QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [] {
            std::fputs("The first frame is shown\n", stderr);
            std::fflush(stderr);
        },
        Qt::SingleShotConnection);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(390, 844);
    QQmlComponent source(view.engine());
    source.setData("import QtQuick\nRectangle { color: \"white\" }", {});
    view.setContent({}, &source, source.create());
    view.show();
    return QGuiApplication::exec();
}

// --- The table ------------------------------------------------------------------------------

struct Figure {
    const char* key;
    const char* what;
    double target;
    std::optional<double> value;
    QString missing;
};

void Print(const std::vector<Figure>& figures) {
    std::printf("%-24s %10s %8s  %s\n", "key", "measured", "target", "what");
    for (const Figure& figure : figures) {
        if (figure.value)
            std::printf("%-24s %10.2f %8g  %s%s\n", figure.key, *figure.value, figure.target,
                        figure.what, *figure.value <= figure.target ? "" : " (MISSED)");
        else
            std::printf("%-24s %10s %8g  not measured: %s\n", figure.key, "-", figure.target,
                        qPrintable(figure.missing));
    }
}

void Write(const std::vector<Figure>& figures, const QString& path) {
    QJsonObject json;
    for (const Figure& figure : figures)
        json.insert(figure.key, figure.value ? QJsonValue(*figure.value) : QJsonValue());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(("Cannot write " + path).toStdString());
    file.write(QJsonDocument(json).toJson());
}

Figure& At(std::vector<Figure>& figures, std::string_view key) {
    return *std::ranges::find_if(figures, [&](const Figure& figure) { return figure.key == key; });
}

void MeasureFirstFrames(std::vector<Figure>& figures, const QString& appProgram, int starts) {
    std::fprintf(stderr, "First frames\n");
    std::vector<double> ratios;
    const QTemporaryDir settingsDir;
    const QString settings = WriteLoggingSettings(settingsDir);
    for (int start = 0; start < starts; ++start) {
        const QTemporaryDir dataDir;
        const double bare = TimeToFirstFrame(QCoreApplication::applicationFilePath(), {"--bare"});
        const double app =
            TimeToFirstFrame(appProgram, {"--data-dir", dataDir.path(), "--settings", settings});
        Note("bare window, ms", bare);
        Note("app, ms", app);
        ratios.push_back(app / bare);
    }
    At(figures, "first_frame_ratio").value = Median(ratios);
}

/// Starts on a folder with 20,000 messages and takes every figure of a long conversation but the
/// streaming ones.
void MeasureLongConversation(std::vector<Figure>& figures, const QString& dataDir,
                             const QString& modelUrl) {
    std::fprintf(stderr, "Second start with %d saved\n", kSavedMessages);
    const auto started = Clock::now();
    App app(dataDir, modelUrl);
    WaitForMain();
    At(figures, "start_overhead_ms").value =
        Milliseconds(Clock::now() - started) - kFixedBootWaitsMs;
    Note("resident after it, MiB", ResidentMiB());
    if (Only("start_overhead_ms"))
        return;
    FrameProbe& probe = app.Probe();
    Rest(2);

    std::fprintf(stderr, "Opening the conversation\n");
    std::vector<double> opens;
    for (int round = 0; round < 15; ++round) {
        OpenTab(probe, "botsTab");
        Rest(0.4);
        opens.push_back(OpenTab(probe, "chatTab"));
        Rest(0.4);
    }
    At(figures, "open_chat_ms").value = Median(opens);

    std::fprintf(stderr, "Flicking through it\n");
    {
        QQuickItem* list = Find("chatList");
        const double p99 = Percentile(FlickThrough(probe, list), 0.99);
        Note("frame p99 flicking the conversation, ms", p99);
        Figure& scroll = At(figures, "scroll_frame_p99_ms");
        scroll.value = std::max(scroll.value.value_or(0), p99);
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    }

    std::fprintf(stderr, "Resting on the main screen\n");
    {
        Click("chatTab");
        Rest(3);
        At(figures, "idle_cpu_percent").value = CpuPercentAtRest(10);
    }

    std::fprintf(stderr, "Visiting every page\n");
    for (const char* tab : {"chatTab", "botsTab", "imageTab", "promptsTab", "voiceTab", "gamesTab",
                            "companionsTab", "chatTab"}) {
        OpenTab(probe, tab);
        Rest(1);
    }
    At(figures, "rss_mib").value = ResidentMiB();

    std::fprintf(stderr, "Opening and closing popups\n");
    {
        double atRound20 = 0;
        // What the viewer shows of a picked photo, a quarter of its pixels.
        QImage picture(kPhotoSize / 2, QImage::Format_RGB32);
        picture.fill(QColor(90, 140, 200));
        for (int round = 1; round <= kPopupRounds; ++round) {
            for (const char* name : {"Subscription", "Account", "ImageFullScenes"}) {
                UIPopup* popup = std::string_view(name) == ImageFullScenesPopup::kName
                                     ? ImageFullScenesPopup::Show(picture)
                                     : BasePopup::Show(name, PopupShowMethod::NO_QUEUE);
                Rest(0.05);
                if (popup)
                    popup->Hide();
                WaitFor([&] { return Popups::Ins().FindOpen(name) == nullptr; }, 5);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (round == 20)
                atRound20 = ResidentMiB();
        }
        At(figures, "rss_growth_percent").value = 100 * (ResidentMiB() - atRound20) / atRound20;
    }
}

/// A new user picks a 12-megapixel photo and sends it to be redrawn; then flicks through a history
/// of pictures.
void MeasurePictures(std::vector<Figure>& figures, const QString& dataDir, const QString& photo) {
    std::fprintf(stderr, "Picking a %d-megapixel photo and sending it\n",
                 kPhotoSize.width() * kPhotoSize.height() / 1'000'000);
    App app(dataDir, {});
    Runtime::Current().Provide<ImageGallery>(std::make_shared<PickedPhoto>(photo));
    WaitForMain();
    // The tabs hold still while the greeting is written out.
    Require(WaitFor([] { return !FindNow("Main")->property("notCleck").toBool(); }),
            "The tabs stayed locked");
    Rest(1);
    FrameProbe& probe = app.Probe();
    // The page is made when its tab first opens.
    Note("first opening of the picture tab, ms", OpenTab(probe, "imageTab"));
    Rest(0.5);
    Click("imageInput");
    Click("imageToImagePage");
    Rest(0.5);
    probe.Reset();
    Click("FrameButtonImageDefault");
    Find("uploadedImage");
    Find("imageChat")->setProperty("inputText", "Make it snowy");
    Click("imageSendButton");
    Find("ImageOrigin");
    Require(!probe.Costs().empty(), "No frame came while the photo was sent");
    Note("frames", double(probe.Costs().size()));
    At(figures, "pick_longest_frame_ms").value = std::ranges::max(probe.Costs());
    if (Only("pick_longest_frame_ms"))
        return;
    ImageAIDrawerPopup::Dismiss();
    Rest(1);

    std::fprintf(stderr, "Flicking through %d pictures of the history\n", kHistoryPictures);
    FillPictureHistory(kHistoryPictures);
    Click("historyButton");
    Click("tabTextToImage");
    auto* history = qobject_cast<HistoryTab*>(Find(HistoryTab::kName));
    // A page follows when the last one has arrived and the grid is dragged past its end.
    Require(
        WaitFor(
            [&] {
                history->OnEndDrag(true, true);
                return history->TextGrid()->rowCount() >= kHistoryPictures;
            },
            60),
        qPrintable(QString("The history listed %1 pictures").arg(history->TextGrid()->rowCount())));
    QQuickItem* grid = Find("historyTextToImageOSA");
    QMetaObject::invokeMethod(grid, "positionViewAtBeginning");
    Rest(1);
    // Down to the oldest and back up.
    const double p99 = Percentile(FlickThrough(probe, grid), 0.99);
    Note("frame p99 flicking the history, ms", p99);
    Figure& scroll = At(figures, "scroll_frame_p99_ms");
    scroll.value = std::max(scroll.value.value_or(0), p99);
}

/// A new user rests on the chat screen with its first tip up, which points at a suggestion.
void MeasureFirstTip(std::vector<Figure>& figures) {
    std::fprintf(stderr, "Resting under the first tip\n");
    const QTemporaryDir fresh;
    const App app(fresh.path(), {}, true);
    WaitForMain();
    Find("instructionCard");
    Rest(3);
    At(figures, "idle_tip_cpu_percent").value = CpuPercentAtRest(10);
}

/// A new user's answer of 128 KiB without a space, just within the cap, which Qt would lay out in
/// a time that grows with the square of its length: the longest frame from the send to a second
/// after its end, and how long a key typed as soon as the input is back takes to show, from the
/// moment the model sent the end.
void MeasureUnbrokenAnswer(std::vector<Figure>& figures) {
    std::fprintf(stderr, "An answer of %d KiB without a space\n", kUnbrokenAnswerBytes / 1024);
    QString piece;
    for (int index = 0; index < kUnbrokenAnswerBytes / kAnswerPieces; ++index)
        piece += QChar('a' + index % 26);
    const StreamingModel model(piece, kAnswerPieces);
    const QTemporaryDir folder;
    App app(folder.path(), model.Url());
    WaitForMain();
    Rest(1);
    FrameProbe& probe = app.Probe();
    StreamOneAnswer(probe, "Spell it all out");
    QQuickItem* input = Find("chatInput");
    input->forceActiveFocus();
    QTest::keyClick(Stage::Ins().Window(), Qt::Key_H);
    Require(WaitFor([&] { return input->property("text").toString() == "h"; }, 120),
            "The typed key never reached the input");
    At(figures, "unbroken_typing_ms").value = NextFrameMs(probe, model.Ended());
    Rest(1);
    At(figures, "unbroken_longest_frame_ms").value = std::ranges::max(probe.Costs());
}

void MeasureStreaming(std::vector<Figure>& figures, const QTemporaryDir& many,
                      const QTemporaryDir& few, const QString& modelUrl) {
    // Taken in turns, so that a change in the machine's load affects both alike.
    std::fprintf(stderr, "Streaming with %d saved and with %d\n", kSavedMessages, kFewMessages);
    std::vector<double> manyCosts;
    std::vector<double> fewCosts;
    for (int answer = 0; answer < kAnswers; ++answer) {
        for (const auto& [dir, costs, messages] :
             {std::tuple{&many, &manyCosts, kSavedMessages}, {&few, &fewCosts, kFewMessages}}) {
            App app(dir->path(), modelUrl);
            WaitForMain();
            Rest(1);
            const std::vector<double> answerCosts = StreamOneAnswer(app.Probe(), "Tell a story");
            costs->insert(costs->end(), answerCosts.begin(), answerCosts.end());
            // Two rows more do not change 20,000; they would double 20.
            if (messages == kFewMessages)
                SeedConversation(messages);
        }
    }
    Note("frames", double(manyCosts.size()));
    Note("median frame with many, ms", Median(manyCosts));
    Note("median frame with few, ms", Median(fewCosts));
    At(figures, "stream_frame_p99_ms").value = Percentile(manyCosts, 0.99);
    At(figures, "stream_frame_ratio").value = Median(manyCosts) / Median(fewCosts);
}

int Run(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption appOption("app", "The app's <program>.", "program");
    const QCommandLineOption outOption("out", "Write the figures to <file>.", "file",
                                       "build/bench.json");
    const QCommandLineOption startsOption("starts", "Time <count> first frames of each.", "count",
                                          QString::number(kStarts));
    const QCommandLineOption seedOption(
        "seed", "Only fill <folder> with a guest and 20,000 messages, for a profiler.", "folder");
    const QCommandLineOption onlyOption(
        "only",
        "Take only <key> of first_frame_ratio, start_overhead_ms and pick_longest_frame_ms, and "
        "stop there, for a profiler.",
        "key");
    const QCommandLineOption patienceOption(
        "patience", "Wait <factor> times longer for what is asked, as under a profiler.", "factor",
        "1");
    parser.addOptions({appOption, outOption, startsOption, seedOption, onlyOption, patienceOption});
    parser.addHelpOption();
    parser.process(application);
    patience = std::max(1.0, parser.value(patienceOption).toDouble());
    onlyFigure = parser.value(onlyOption);
    if (!onlyFigure.isEmpty() &&
        !QStringList{"first_frame_ratio", "start_overhead_ms", "pick_longest_frame_ms"}.contains(
            onlyFigure))
        throw std::runtime_error("--only takes first_frame_ratio, start_overhead_ms or "
                                 "pick_longest_frame_ms");

    if (parser.isSet(seedOption)) {
        // Under the app's name, so that the guest's session key goes where the app looks for it
        // (the desktop's secret service, or the app's config folder), and the app started on the
        // folder finds the guest still signed in.
        QCoreApplication::setApplicationName("vela");
        const App app(parser.value(seedOption), {});
        WaitForMain();
        SeedConversation(kSavedMessages);
        return 0;
    }

    std::vector<Figure> figures{
        {"first_frame_ratio", "start to first frame, over a bare window's", 3, {}, {}},
        {"start_overhead_ms", "second start to a usable main screen", 500, {}, {}},
        {"open_chat_ms", "opening a conversation of 20,000", 100, {}, {}},
        {"stream_frame_p99_ms", "a frame while an answer streams", 16, {}, {}},
        {"stream_frame_ratio", "its median with 20,000 over with 20", 1.5, {}, {}},
        {"scroll_frame_p99_ms", "a frame flicking a conversation or pictures", 16, {}, {}},
        {"pick_longest_frame_ms", "longest frame picking a photo", 50, {}, {}},
        {"unbroken_longest_frame_ms", "longest frame of 128 KiB without a space", 50, {}, {}},
        {"unbroken_typing_ms", "a key typed as that answer ends, until it shows", 1000, {}, {}},
        {"idle_cpu_percent", "of a core, at rest on the main screen", 1, {}, {}},
        {"idle_tip_cpu_percent", "of a core, at rest under the first tip", 1, {}, {}},
        {"rss_mib", "after visiting every page", 200, {}, {}},
        {"rss_growth_percent", "round 20 to 200 of popups", 5, {}, {}},
    };

    if (onlyFigure.isEmpty() || Only("first_frame_ratio"))
        MeasureFirstFrames(figures, parser.value(appOption), parser.value(startsOption).toInt());

    const StreamingModel model;
    const QTemporaryDir many;
    const QTemporaryDir few;
    if (onlyFigure.isEmpty() || Only("start_overhead_ms")) {
        for (const auto& [dir, messages] :
             {std::pair{&many, kSavedMessages}, {&few, kFewMessages}}) {
            const App app(dir->path(), model.Url());
            WaitForMain();
            SeedConversation(messages);
        }
        MeasureLongConversation(figures, many.path(), model.Url());
    }
    if (onlyFigure.isEmpty() || Only("pick_longest_frame_ms")) {
        const QTemporaryDir pictures;
        MeasurePictures(figures, pictures.path(), WritePhoto(pictures));
    }
    if (onlyFigure.isEmpty()) {
        MeasureStreaming(figures, many, few, model.Url());
        MeasureFirstTip(figures);
        MeasureUnbrokenAnswer(figures);
    }

    Print(figures);
    Write(figures, parser.value(outOption));
    return 0;
}

} // namespace
} // namespace vela::bench

int main(int argc, char** argv) try {
    if (argc > 1 && std::string_view(argv[1]) == "--bare")
        return vela::bench::ShowBareWindow(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return vela::bench::Run(argc, argv);
} catch (const std::exception& error) {
    std::fprintf(stderr, "vela-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
