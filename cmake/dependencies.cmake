find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg LinguistTools)
find_package(Boost 1.81 REQUIRED)
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(Qt6Keychain REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer)
# Its compile options redefine feature macros that the precompiled header has set already.
set_target_properties(PkgConfig::Sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Speech REQUIRED IMPORTED_TARGET espeak-ng)
pkg_check_modules(Dictation REQUIRED IMPORTED_TARGET pocketsphinx)
# Debian's pocketsphinx.pc names a folder that its packages do not make.
get_target_property(dictation_includes PkgConfig::Dictation INTERFACE_INCLUDE_DIRECTORIES)
list(FILTER dictation_includes EXCLUDE REGEX "^/usr/include/sphinxbase$")
set_target_properties(PkgConfig::Dictation PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${dictation_includes}"
                                                      INTERFACE_COMPILE_OPTIONS "")

if(BUILD_TESTING)
    find_package(Qt6 REQUIRED COMPONENTS Test DBus)
    find_package(GTest REQUIRED)
    # For input to the built program's window, as a person would give it.
    pkg_check_modules(Xcb REQUIRED IMPORTED_TARGET xcb)
endif()
