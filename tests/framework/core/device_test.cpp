/*
 * Tests updates, ratings, haptics, platform messages, links, safe areas and render scaling without
 * a phone. `FakePhone` stands in for three ports at once: tests set its answers beforehand and
 * read its counters afterwards. The fixture provides it before the base class starts up, and
 * `Update` plays one whole update, from the check to its outcome. The layout tests load small QML
 * scenes and compare places in scene coordinates.
 */
#include "framework/core/device/application_ext.h"
#include "framework/core/device/game_rating.h"
#include "framework/core/device/game_updator.h"
#include "framework/core/device/haptic_source.h"
#include "framework/core/device/safe_area.h"
#include "framework/core/device/screen_scale.h"
#include "framework/core/settings/global_config.h"
#include "platform/desktop/device/desktop_device.h"
#include "platform/ports/device/display.h"
#include "platform/ports/device/platform_classes.h"
#include "tests/support/device/test_device.h"
#include "tests/support/ui_test.h"

#include <QQmlProperty>

namespace zemko::test {
namespace {

struct FakePhone : AppUpdates, AppReviews, Haptics {
    Task<std::optional<AppUpdateInfo>> GetAppUpdateInfo() override { co_return info; }
    std::shared_ptr<const AppUpdateRequest> StartUpdate(AppUpdateOptions started) override {
        options = started;
        // Keeps the very object it hands out, so that the test can change the outcome later while
        // the updater holds a read-only pointer to it.
        return request = std::make_shared<AppUpdateRequest>();
    }
    Task<> CompleteUpdate() override {
        ++installs;
        co_return;
    }
    Task<std::optional<QString>> RequestReviewFlow() override { co_return reviewInfo; }
    // Launching always fails, so a review ends in the fallback as soon as `reviewInfo` lets the
    // flow begin.
    Task<bool> LaunchReviewFlow(QString) override { co_return false; }
    void Play(HapticType) override { ++haptics; }

    AppUpdateInfo info{.available = true, .stalenessDays = 1};
    std::shared_ptr<AppUpdateRequest> request;
    AppUpdateOptions options;
    std::optional<QString> reviewInfo;
    int installs = 0;
    int haptics = 0;
};

class DeviceTest : public UiTest {
protected:
    DeviceTest() {
        OverrideSettings("GlobalConfig", R"({"autoUpdate": true})");
        // These insets give the numbers in the safe area test: 40 at the top and 20 at the bottom.
        OverrideSettings("DeviceSettings", R"({"safeAreaInsets": {"top": 40, "bottom": 20}})");
    }

    void OnRuntimeStarted() override {
        ProvideTestDevice();
        Runtime::Current().Provide<AppUpdates>(phone);
        Runtime::Current().Provide<AppReviews>(phone);
        Runtime::Current().Provide<Haptics>(phone);
        UiTest::OnRuntimeStarted();
    }

    /// True when an update was started; it then ends with `outcome`.
    bool Update(AppUpdateStatus outcome) {
        GameUpdator::Ins().CheckForUpdate();
        // Taking the request out of the fake keeps an old one from passing for a new one when the
        // next check starts nothing. It is read right after the check, before a frame has run.
        const auto request = std::exchange(phone->request, nullptr);
        if (request)
            *request = {outcome, 1, true};
        // Gives the updater frames in which to notice the outcome written into the shared request.
        Frames(2);
        return request != nullptr;
    }

    QRectF PlaceOf(const QString& name) {
        // Mapped to the scene, so that an item and the child nested in it can be compared with the
        // same screen rectangle.
        return Find(name)->mapRectToScene(Find(name)->boundingRect());
    }

    std::shared_ptr<FakePhone> phone = std::make_shared<FakePhone>();
};

TEST_F(DeviceTest, AnUpdateStartsOnlyWhenItIsStaleEnough) {
    // Each case gives the days the update has been available, the days required and whether it
    // starts. Reaching the required number is enough, as 3 of 3 shows, and an unknown age behaves
    // like 0 days.
    const std::tuple<std::optional<int>, int, bool> cases[] = {
        {0, 1, false}, {0, 0, true}, {{}, 1, false}, {{}, 0, true}, {3, 3, true}};
    for (const auto& [staleness, required, starts] : cases) {
        phone->info.stalenessDays = staleness;
        GlobalConfig::Ins().stalenessDays = required;
        EXPECT_EQ(Update(AppUpdateStatus::Downloaded), starts);
    }
    // Nobody listens for the install question here, so each of the three updates that started was
    // installed straight away.
    EXPECT_EQ(phone->installs, 3);
    GlobalConfig::Ins().autoUpdate = false;
    // The last case left 3 of 3 days in place, which would start an update; only the switch
    // prevents it.
    EXPECT_FALSE(Update(AppUpdateStatus::Downloaded));
}

TEST_F(DeviceTest, OnlyAFinishedDownloadIsInstalledAndOnlyOnceWhenAsked) {
    int completed = 0;
    GameUpdator::OnUpdateCompleted().Add(nullptr, [&](const AppUpdateRequest&) { ++completed; });
    Update(AppUpdateStatus::Failed);
    Update(AppUpdateStatus::Canceled);
    // Merely having a listener for this question turns off the automatic install. The finished
    // download then waits until `InstallUpdate` is called.
    GameUpdator::OnAskForInstallUpdate().Add(nullptr, [](const AppUpdateRequest&) {});
    Update(AppUpdateStatus::Downloaded);
    // The failed and the cancelled request do not count as completed; only the download does.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(phone->installs, 0);
    GameUpdator::InstallUpdate();
    // The first call used up the waiting update, so the second must not install it again.
    GameUpdator::InstallUpdate();
    EXPECT_EQ(phone->installs, 1);
}

TEST_F(DeviceTest, AnImmediateUpdateIsLeftToTheStore) {
    GlobalConfig::Ins().updateType = UpdateType::Immediate;
    int started = 0;
    GameUpdator::OnUpdateStarted().Add(nullptr, [&](const AppUpdateRequest&) { ++started; });
    ASSERT_TRUE(Update(AppUpdateStatus::Installed));
    EXPECT_TRUE(phone->options.immediate);
    // The store shows an immediate update itself, so the app neither announces its start nor
    // installs it.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(phone->installs, 0);
    // The store restarts the app when it has installed the update, so its return is a fault.
    EXPECT_TRUE(log.Contains("StartImmediateUpdate should not be reach"));
}

TEST_F(DeviceTest, OnlyAFailedLaunchOfTheRatingPromptOpensTheStorePage) {
    // There is no review info yet, so this first call must open nothing. The second gets as far as
    // the launch, which fails, and accounts for the single store address.
    GameRating::Show();
    phone->reviewInfo = "flow";
    GameRating::Show();
    EXPECT_THAT(OpenedAddresses(), testing::ElementsAre("market://details?id=com.qxrt.velaai"));
}

TEST_F(DeviceTest, TheDesktopRefusesAddressesThatCouldStartPrograms) {
    // Replaces the recording test device with the real desktop one, whose own check of the scheme
    // is tested here.
    ProvideDesktopDevice();
    LinkUrl("file:///bin/sh").Open();
    EXPECT_TRUE(log.Contains("Cannot open the \"file\" address"));
}

TEST_F(DeviceTest, HapticsKeepTheirIntervalAndObeyTheSwitch) {
    auto* source = Component::Create<HapticSource>(Stage::Ins().Root());
    source->Play();
    // Follows the first call with no time in between, so the interval swallows it. The third call,
    // 1.1 seconds later, counts again.
    source->Play();
    Advance(1.1);
    source->Play();
    HapticSwitch::Ins().isOn = [] { return false; };
    // Lets the interval pass once more, so that only the switch can be what silences the last
    // call. The total stays at 2.
    Advance(1.1);
    source->Play();
    EXPECT_EQ(phone->haptics, 2);
}

TEST_F(DeviceTest, PlatformClassesAnswerInALaterFrame) {
    PlatformClasses& platform = PlatformClasses::Ins();
    QString answer;
    platform.Message("Receiver", "OnDone").Add(nullptr, [&](const QString& text) {
        answer = text;
    });
    platform.SendMessage("Receiver", "OnDone", "true");
    // The message is not delivered inside `SendMessage`, so a caller can finish its own work
    // before the answer arrives in a later frame.
    EXPECT_EQ(answer, "");
    Frames();
    EXPECT_EQ(answer, "true");
    EXPECT_EQ(BundleVersion::Code(), 1);
    EXPECT_THROW(platform.CallStatic("no.Such", "Method"), Error);
}

TEST_F(DeviceTest, ASafeAreaKeepsClearOfTheInsetsAndItsInverseCoversThem) {
    Load(R"(import Vela.Core
        Item { anchors.fill: parent
            SafeArea { objectName: "safe"; InvertSafeArea { objectName: "backdrop"; useNormal: true } } })");
    Frames();
    // The stage is 390 x 844, which leaves 844 - 40 - 20 = 784 of height. The backdrop is a child
    // of the safe area and still has to reach past it to the screen's edges.
    EXPECT_EQ(PlaceOf("safe").toRect(), QRect(0, 40, 390, 784));
    EXPECT_EQ(PlaceOf("backdrop").toRect(), QRect(0, 0, 390, 844));

    Stage::Ins().Root()->setSize({320, 600});
    // Read without waiting for a frame: the areas follow a resize at once, here to 600 - 60 = 540.
    EXPECT_EQ(PlaceOf("safe").toRect(), QRect(0, 40, 320, 540));
    EXPECT_EQ(PlaceOf("backdrop").toRect(), QRect(0, 0, 320, 600));
    Find<SafeArea>("safe")->SetApplyTop(false);
    // Without the top inset the area starts at 0 and only the bottom is cut, 600 - 20 = 580. The
    // backdrop still covers the whole screen.
    EXPECT_EQ(PlaceOf("safe").toRect(), QRect(0, 0, 320, 580));
    EXPECT_EQ(PlaceOf("backdrop").toRect(), QRect(0, 0, 320, 600));
}

TEST_F(DeviceTest, ADenseOrWideScreenIsDrawnSmaller) {
    QQuickItem* root = Stage::Ins().Root();
    root->setSize({1440, 1000});
    // Asking for half the display's density gives a scale of about 0.5. Rounding to a whole number
    // is why the check below allows 0.01.
    ScreenScale::LowerTo(qRound(Display::Ins().Dpi() / 2));
    Load("import Vela.Core\nRenderScaler { objectName: \"scaler\" }");
    Frames();
    EXPECT_NEAR(ScreenScale::ScaleFactor(), 0.5, 0.01);
    // The two reductions multiply: 1440 * 0.5 * 0.88 is about 634 pixels, within a tolerance of 8.
    EXPECT_NEAR(QQmlProperty::read(root, "layer.textureSize").toSize().width(), 1440 * 0.5 * 0.88,
                8);
    EXPECT_TRUE(QQmlProperty::read(root, "layer.enabled").toBool());

    // Only its own share is given back.
    Component::DestroyNow(Find("scaler"));
    // With the scaler gone its factor of 0.88 is taken out again, while the lowered density stays:
    // 1440 * 0.5 = 720.
    EXPECT_NEAR(QQmlProperty::read(root, "layer.textureSize").toSize().width(), 1440 * 0.5, 8);
}

} // namespace
} // namespace zemko::test
