#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    // No display and no sound card, whatever the machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
