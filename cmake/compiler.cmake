set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# A library need not wait for the libraries it links to be built.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

add_compile_options(-fPIC -pthread -Wall -Wextra -Wpedantic -Werror -Wno-gnu-zero-variadic-macro-arguments
                    -Wno-missing-field-initializers)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

if(VELA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitizers})
    add_link_options(${sanitizers})
endif()
if(VELA_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Paths are made relative and a precompiled header is known by its list of includes, so that all
# checkouts on one machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    # CMake would also name the header's source, by an absolute path that ccache does not rewrite.
    set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -Xclang -include-pch -Xclang <PCH_FILE>)
endif()

# Builds the precompiled header that vela_use_precompiled_header() hands to other targets.
function(vela_add_precompiled_header target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINK")
    file(CONFIGURE OUTPUT "${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PUBLIC ${arg_LINK})
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")
    target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    # The header records absolute paths, so it must not come from another checkout's cache.
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT "CMakeFiles/${target}.dir/cmake_pch.hxx.pch.sum"
         CONTENT "${Qt6_VERSION};${Boost_VERSION};${arg_HEADERS}")
endfunction()

function(vela_use_precompiled_header target header_target)
    target_precompile_headers(${target} REUSE_FROM ${header_target})
    get_target_property(libraries ${header_target} LINK_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${libraries})
endfunction()

# The engine's core is in it because nearly every file needs it, and parsing it took half of their
# time. scripts/lint, not the compiler, keeps a layer from using what is not its own.
set(vela_common_headers
    <algorithm> <any> <chrono> <coroutine> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <variant> <vector>
    <QAbstractListModel> <QCoreApplication> <QDir> <QEasingCurve> <QFile> <QImage> <QJsonDocument>
    <QNetworkReply> <QPainter> <QRegularExpression> <QSettings> <QUrl> <QUuid>
    <platform/base/json.h> <platform/engine/assets.h> <platform/engine/scene/stage.h>)
vela_add_precompiled_header(vela_pch HEADERS ${vela_common_headers} LINK Qt6::Quick Boost::headers)
