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
    // The keys that the app makes stay with the test, out of the desktop's secret service. A test
    // that runs itself again as the app shares its config folder with those runs, as the starts
    // of one install do.
    constexpr auto kConfig = "VELA_TEST_CONFIG_HOME";
    if (!qEnvironmentVariableIsSet(kConfig))
        qputenv(kConfig, QFile::encodeName(runtimeDir.filePath("config")));
    qputenv("XDG_CONFIG_HOME", qgetenv(kConfig));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
