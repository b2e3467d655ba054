set(QT_QML_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml")

# vela_add_module(<target> [URI <QML module>] [LINK <library>...] [PRIVATE_LINK <library>...])
#
# Makes a static library of every source below the current folder, except main.cpp. With a URI it
# is also a QML module that holds the folder's QML files and QML_ELEMENT classes.
function(vela_add_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "LINK;PRIVATE_LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    # moc runs again only when a file that it has seen changes, so it would miss a new header.
    if(NOT sources STREQUAL "${${target}_SCANNED}")
        set(${target}_SCANNED "${sources}" CACHE INTERNAL "The sources that moc was last given")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
    endif()

    add_library(${target} STATIC ${sources})
    set_property(GLOBAL APPEND PROPERTY VELA_MODULES ${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${arg_LINK} PRIVATE ${arg_PRIVATE_LINK})
    vela_use_precompiled_header(${target} vela_pch)
    if(arg_URI)
        _vela_add_qml_module(${target} ${arg_URI} "${sources}")
    endif()
endfunction()

# vela_add_executable(<target> <library>...) builds the current folder's main.cpp.
function(vela_add_executable target)
    add_executable(${target} main.cpp)
    target_link_libraries(${target} PRIVATE ${ARGN})
    vela_use_precompiled_header(${target} vela_pch)
endfunction()

# vela_add_assets(<target> <prefix>) compiles the current folder into the program, below ":<prefix>".
function(vela_add_assets target prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *)
    list(FILTER files EXCLUDE REGEX "^(CMakeLists\\.txt|i18n/)")

    # Each language is a folder with one file per feature; they are merged into one catalogue.
    file(GLOB languages CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/i18n" i18n/*)
    foreach(language IN LISTS languages)
        file(GLOB texts CONFIGURE_DEPENDS "i18n/${language}/*.ts")
        set(catalogue "${CMAKE_CURRENT_BINARY_DIR}/${language}.qm")
        add_custom_command(OUTPUT ${catalogue} DEPENDS ${texts}
                           COMMAND Qt6::lrelease -silent -idbased ${texts} -qm ${catalogue})
        set_source_files_properties(${catalogue} PROPERTIES QT_RESOURCE_ALIAS "i18n/${language}.qm")
        list(APPEND files ${catalogue})
    endforeach()

    file(CONFIGURE OUTPUT assets.cpp CONTENT "")
    add_library(${target} STATIC "${CMAKE_CURRENT_BINARY_DIR}/assets.cpp")
    target_link_libraries(${target} PRIVATE Qt6::Core)
    qt_add_resources(${target} ${target} PREFIX ${prefix} FILES ${files})
endfunction()

function(_vela_add_qml_module target uri sources)
    file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.qml)
    foreach(file IN LISTS qml_files)
        # QML files live beside their classes, but a module is flat: a file is found by name alone.
        cmake_path(GET file FILENAME name)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} is_singleton REGEX "^pragma Singleton")
        if(is_singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name.
    foreach(file IN LISTS sources)
        cmake_path(GET file PARENT_PATH folder)
        list(APPEND folders ${folder})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    target_include_directories(${target} PRIVATE ${folders})

    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(no_cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 RESOURCE_PREFIX /qml NO_LINT ${no_cachegen}
                      DEPENDENCIES QtQuick QML_FILES ${qml_files})
    vela_use_precompiled_header(${target}plugin vela_pch)
    # Whoever links the library gets its QML types too.
    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()
