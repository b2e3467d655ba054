#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const QTemporaryDir runtimeDir;
    // No display and no sound card, whatever the machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    // The keys that the app makes stay with the test, out of the desktop's secret service.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(runtimeDir.filePath("config")));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
