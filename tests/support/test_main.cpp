#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

int main(int argc, char** argv) {
    const QTemporaryDir runtimeDir;
    // No display and no sound card, whatever the machine has.
    // A screen with room for the phone-sized window, which a short screen would make smaller.
    const QString screens = runtimeDir.filePath("screens.json");
    QFile screensFile(screens);
    if (screensFile.open(QIODevice::WriteOnly)) {
        screensFile.write(R"({"screens": [{"name": "test", "width": 1280, "height": 1000}]})");
        screensFile.close();
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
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
    // Saved pictures go to the desktop's Pictures folder, which the config folder names.
    const QString config = QFile::decodeName(qgetenv(kConfig));
    QFile userDirs(config + "/user-dirs.dirs");
    if (!userDirs.exists() && QDir().mkpath(config) && userDirs.open(QIODevice::WriteOnly)) {
        userDirs.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(runtimeDir.filePath("Pictures")) +
                       "\"\n");
        userDirs.close();
    }
    // Nor anything of the desktop that the tests run on, for what they start: its bus, its
    // display, which a service started on a bus would prompt on, and what it says of itself. A
    // test that needs a display or a bus starts one of its own.
    for (const char* desktop :
         {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY",
          "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(desktop);
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // The usual umask of a desktop, whatever the shell that runs the tests has.
    umask(S_IWGRP | S_IWOTH);
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
