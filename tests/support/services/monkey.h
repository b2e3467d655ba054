#pragma once

#include "platform/engine/scene/stage.h"
#include "tests/support/services/services_test.h"
#include "tests/support/soak.h"

#include <QRandomGenerator>
#include <QTest>

#include <iostream>

namespace zemko::test {

/// Random taps, keys, swipes and clock jumps on a fixture's window, while the local services fail,
/// stall and answer rubbish at random. A run is as long as its steps, however fast the machine is.
/// A crash, a sanitizer's report, a warning from Qt or any other failure ends it and names its
/// seed, so that it can be replayed.
template <class Fixture>
class WithMonkey : public Fixture {
protected:
    void Romp(int steps) {
        seed = TestSeed();
        const std::string hint = ReplayHint(*seed).toStdString();
        std::cerr << hint << std::endl;
        NoteOnCrash("The random input of " + ReplayHint(*seed) + " broke the app");
        QRandomGenerator random(*seed);
        for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
            SCOPED_TRACE(hint + ", at step " + std::to_string(step));
            if (random.bounded(40) == 0)
                Sabotage(random);
            Act(random);
        }
        this->Services().router.ClearOverrides();
        // What was under way ends, one way or another.
        this->Advance(5);
    }

    void TearDown() override {
        Fixture::TearDown();
        if (seed && testing::Test::HasFailure())
            ADD_FAILURE() << "The random input of " << ReplayHint(*seed).toStdString()
                          << " broke the app";
    }

private:
    void Act(QRandomGenerator& random) {
        QQuickWindow* window = Stage::Ins().Window();
        const auto anywhere = [&] {
            return QPoint(random.bounded(std::max(1, window->width())),
                          random.bounded(std::max(1, window->height())));
        };
        const int roll = random.bounded(100);
        if (roll < 55) {
            QTest::mouseClick(window, Qt::LeftButton, {}, anywhere());
        } else if (roll < 70) {
            static constexpr Qt::Key kKeys[] = {
                Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace,
                Qt::Key_Up,     Qt::Key_Down, Qt::Key_A,      Qt::Key_7,     Qt::Key_Back};
            QTest::keyClick(window, kKeys[random.bounded(int(std::size(kKeys)))]);
        } else if (roll < 85) {
            const QPoint start = anywhere();
            const QPoint end = anywhere();
            QTest::mousePress(window, Qt::LeftButton, {}, start);
            for (int part = 1; part <= 6; ++part) {
                QTest::mouseMove(window, start + (end - start) * part / 6, 16);
                this->Frames();
            }
            QTest::mouseRelease(window, Qt::LeftButton, {}, end, 16);
        } else if (roll < 95) {
            this->Frames(1 + random.bounded(30));
        } else {
            // From a moment to a few hours, or to most of a day in the long form. The app's
            // periodic work in that time is what a step costs. A jump of more than a minute runs
            // what runs every frame once a second, as for an app left in the background: frame by
            // frame, a day took a quarter of a minute.
            const double seconds = std::pow(10.0, random.bounded(double(SoakOr(4, 5))));
            this->Advance(seconds, seconds > 60 ? std::optional(1) : std::nullopt);
        }
        this->Frames();
    }

    void Sabotage(QRandomGenerator& random) {
        static const char* const kRoutes[] = {
            "/ai/",          "/identitytoolkit", "/securetoken", "/documents",     "/functions/",
            "/probe",        "/remoteconfig",    "/realtime",    "/prompt-search", "/art/",
            "/leaderboard/", "/links/",          "/tracking/",   "/igp/",          "/get/geo"};
        services::Router& router = this->Services().router;
        const QString route = kRoutes[random.bounded(int(std::size(kRoutes)))];
        switch (random.bounded(7)) {
        case 0:
            router.ClearOverrides();
            break;
        case 1:
            router.Override(route, {.status = 500});
            break;
        case 2:
            router.Override(route, {.status = 401, .body = R"({"code": 35})"});
            break;
        case 3:
            // A few slow answers, so that a run's length stays bound by its steps.
            router.Override(
                route, {.delay = std::chrono::milliseconds(800), .times = 1 + random.bounded(3)});
            break;
        case 4:
            router.Override(route, {.status = 200, .body = "<html>rubbish"});
            break;
        case 5:
            router.Override(route, {.status = 200, .body = R"({"code": 0, "data": [1, {}]})"});
            break;
        default:
            router.Override(route, {.dropAfterBytes = random.bounded(40)});
            break;
        }
    }

    std::optional<std::uint32_t> seed;
};

} // namespace zemko::test
