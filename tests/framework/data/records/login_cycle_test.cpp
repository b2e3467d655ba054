/*
 * Checks when a login counts as a new day, both by the device clock and with time taken from a
 * server. The fixture sets both clocks, signs in a user and counts the login event separately for
 * new days and repeated ones; the tests then move time or make the server fail and compare the
 * counts. The last two tests cover the login hub and the progress steps that a changed stat
 * unlocks.
 */
#include "framework/data/hub/feature_hooks.h"
#include "tests/support/data/records_test.h"
#include "tests/support/services/services_test.h"

namespace zemko {
namespace {

using namespace testing;

QDateTime At(const char* time) {
    return QDateTime::fromString(time, "yyyy-MM-dd HH:mm");
}

class LoginCycleTest : public test::WithRecords<test::ServicesTest> {
protected:
    LoginCycleTest() {
        // Central Europe, where the clocks go forward on 29 March 2026.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take up the new TZ value, which it may otherwise have cached
        // already.
        tzset();
    }

    // Runs for each runtime, so the handler is there again after a Restart.
    void OnRuntimeStarted() override {
        WithRecords::OnRuntimeStarted();
        CoreHandler::OnLoginEvent().Add(nullptr,
                                        [this](bool newDay) { ++(newDay ? newDays : sameDays); });
    }

    void StartAt(const char* time, const char* profile) {
        // The profile has to be in place before the restart that applies it. Both clocks are then
        // set to the same time before the user signs in.
        UseProfile(profile);
        Restart();
        Clock::Ins().SetNow(At(time));
        Services().clock.SetNow(At(time));
        UserData::SetUserId(SignInAnonymously());
    }

    /// Lets time pass on the device and on the server.
    void Pass(qint64 seconds) {
        Clock::Ins().Step(static_cast<double>(seconds));
        // The server is set ahead by the two seconds that Advance is about to run, and before it,
        // so requests made meanwhile already meet the new time.
        Services().clock.SetNow(Clock::Ins().Now().addSecs(2));
        Advance(2);
    }

    // These belong to the fixture and not to the runtime, so they go on counting across a Restart.
    int newDays = 0;
    int sameDays = 0;
};

TEST_F(LoginCycleTest, ADayEndsAtLocalMidnightAcrossAClockChangeAndAMonthsEnd) {
    StartAt("2026-03-28 23:00", "{}");
    LogIn();
    EXPECT_EQ(newDays, 1);

    // 29 March has only 23 hours in this zone. Adding 24 hours to its midnight would give 01:00 on
    // the 30th, so the next deadline has to be found by calendar date.
    const std::pair<const char*, const char*> days[] = {{"2026-03-29 00:00", "2026-03-30 00:00"},
                                                        {"2026-03-30 00:00", "2026-03-31 00:00"},
                                                        {"2026-03-31 00:00", "2026-04-01 00:00"},
                                                        {"2026-04-01 00:00", "2026-04-02 00:00"}};
    for (const auto& [midnight, next] : days) {
        const int before = newDays;
        // Stops one minute short of midnight, where the count must not have moved yet; the second
        // Pass crosses it.
        Pass(Clock::Ins().Now().secsTo(At(midnight)) - 60);
        EXPECT_EQ(newDays, before) << midnight;
        Pass(60);
        EXPECT_EQ(newDays, before + 1) << midnight;
        EXPECT_EQ(UserData::NextDay(), At(next));
    }

    Restart();
    Clock::Ins().SetNow(At("2026-04-05 12:00"));
    LogIn();
    // The last deadline was midnight on 2 April, and three days lie between that date and 5 April.
    EXPECT_EQ(UserData::OfflineDay(), 3);
}

TEST_F(LoginCycleTest, WithServerTimeEachDayCountsOnceWhateverTheDeviceClockSays) {
    StartAt("2026-03-28 12:00", R"({"syncDate": true})");
    LogIn();
    for (int day = 2; day <= 6; ++day) {
        // Goes two seconds past the deadline. The new deadline comes from the server, so the loop
        // waits until it lies in the future before it checks the count.
        Pass(static_cast<qint64>(UserData::SecondsForNextDay()) + 2);
        ASSERT_TRUE(Eventually([&] { return UserData::SecondsForNextDay() > 0; }));
        EXPECT_EQ(newDays, day);
        // The day with the clock change is 3,600 seconds short, and the other 100 allow for the
        // time the test itself takes.
        EXPECT_NEAR(UserData::SecondsForNextDay(), 86'400, 3'700);
    }

    Restart();
    // Only the device clock jumps; the server's stays. The login therefore counts as a repeated
    // one.
    Clock::Ins().SetNow(At("2027-01-01 12:00"));
    LogIn();
    EXPECT_EQ(newDays, 6);
    EXPECT_EQ(sameDays, 1);
}

TEST_F(LoginCycleTest, AnUnreadableServerAnswerFailsTheLoginAndCountsNoDay) {
    StartAt("2026-03-28 12:00", R"({"syncDate": true})");
    // The status is 200, so only the content of the answer can reveal the failure. The login must
    // not fall back to the device clock and count a day.
    Services().router.Override("syncdate-", {200, R"({"result": "<html>"})"});

    EXPECT_THROW(LogIn(), Error);
    EXPECT_EQ(newDays, 0);
}

TEST_F(LoginCycleTest, ADayWhoseDeadlineTheServerFailedToMoveCountsOnce) {
    StartAt("2026-03-28 12:00", R"({"syncDate": true})");
    LogIn();
    // Fails once, for the call that should move the deadline. The day is counted all the same, and
    // the old deadline stays in the past, hence the negative seconds.
    Services().router.Override("syncdate-pushdays", {.status = 500, .times = 1});
    Pass(static_cast<qint64>(UserData::SecondsForNextDay()) + 2);
    ASSERT_EQ(newDays, 2);
    EXPECT_LT(UserData::SecondsForNextDay(), 0);

    // The deadline has still passed, but this day is already counted. The login only moves the
    // deadline.
    LogIn();
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(UserData::LoginDay(), 2);
    EXPECT_NEAR(UserData::SecondsForNextDay(), 86'400, 3'700);
}

TEST_F(LoginCycleTest, TheHubSubscribesOnceJoinsLoginsAndRestsAfterALogout) {
    StartAt("2026-03-28 12:00", R"({"syncDate": true})");
    CoreHandler::Ins().Init();
    // Not awaited, so LogIn starts while this login is under way and has to join it. Two separate
    // logins would raise the event twice.
    CoreHandler::Ins().DoLogin();
    LogIn();
    EXPECT_EQ(newDays + sameDays, 1);

    LocalData::DeleteAll();
    Pass(2 * 86'400);
    // With the user's data gone, neither the two days that passed nor this call may raise the
    // event or create a new user record.
    Await(CoreHandler::Ins().DoLogin());
    EXPECT_EQ(newDays + sameDays, 1);
    EXPECT_EQ(UserData::Existing(), nullptr);
}

TEST_F(LoginCycleTest, AStatThatJumpsUnlocksEveryStepItPassed) {
    // Records the steps in the order they are reported.
    struct Tracks : FeatureHooks {
        void UnlockProgress(int, const ProgressDetail& step) override { unlocked << step.id; }
        QList<int> unlocked;
    };
    OverrideSettings(
        "UserPropertyAsset",
        R"({"properties": {"stats": [{"id": 7, "name": "Level"}, {"id": 8, "name": "Xp"}]}})");
    OverrideSettings(
        "StatProgressAsset",
        R"({"groups": [{"id": 7, "progressId": 8, "accumulatable": true, "progresses": [
        {"id": 1, "statValue": 1, "requireValue": 10}, {"id": 2, "statValue": 2, "requireValue": 100},
        {"id": 3, "statValue": 3, "requireValue": 300}]}]})");
    Restart();
    const auto tracks = std::make_shared<Tracks>();
    // Has to follow the restart, as the hook is given to the current runtime, and come before the
    // login.
    Runtime::Current().Provide<FeatureHooks>(tracks);
    LogIn();

    // 150 passes the steps at 10 and 100 but not the one at 300. Both are reported, in order, and
    // Level ends at 2, the value of the highest step passed.
    UserData::SetStat("Xp", 150);
    EXPECT_THAT(tracks->unlocked, ElementsAre(1, 2));
    EXPECT_EQ(UserData::Stat("Level"), 2);

    // A level that matches no step is left alone.
    UserData::SetStat("Level", 99);
    // From 99 there is no step to continue from, so the change in Xp leaves Level as it is.
    UserData::SetStat("Xp", 160);
    EXPECT_EQ(UserData::Stat("Level"), 99);
}

} // namespace
} // namespace zemko
