# qvt_glob_library(name DIRS dir... LINKS lib...)
# A library of every .cpp under the given folders; an interface library while they hold none,
# so a folder can start empty and fill up without touching the build files.
function(qvt_glob_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(cpp ${sources})
    list(FILTER cpp INCLUDE REGEX "\\.cpp$")
    if(cpp)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# Compile time. Every Qt unit reads some 150,000 lines of Qt and standard headers before its own
# code, every test unit GoogleTest's as well: those are compiled once per build tree into a
# precompiled header that the targets of one kind share. The units of a target are compiled in
# batches (a unity build), so names a unit keeps to itself (its anonymous namespace) must be
# unique within the target. The image model's library is compiled unit by unit: a header of it
# that lacks an include fails there.
option(QVT_PCH "Precompile the Qt, GoogleTest and standard headers" ON)
option(QVT_UNITY "Compile the units of a target in batches" ON)

set(QVT_PCH_std <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <string_view> <utility> <vector>)
set(QVT_PCH_gtest ${QVT_PCH_std} <gtest/gtest.h>)
set(QVT_PCH_qt ${QVT_PCH_std} <QApplication> <QCalendarWidget> <QCheckBox> <QComboBox>
    <QCoreApplication> <QEvent> <QFrame> <QGridLayout> <QGroupBox> <QHBoxLayout> <QHeaderView>
    <QKeyEvent> <QLabel> <QLineEdit> <QListWidget> <QMdiArea> <QMdiSubWindow> <QMouseEvent>
    <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton> <QSpinBox> <QSplitter>
    <QString> <QStringList> <QTabWidget> <QTableView> <QTimer> <QToolButton> <QVBoxLayout>
    <QWidget>)
set(QVT_PCH_qt_test ${QVT_PCH_qt} <QTest> <gtest/gtest.h>)

# qvt_precompile(target KIND) with KIND gtest, qt or qt_test: the first target of a kind
# compiles its header, the others reuse it (they build with the same flags).
function(qvt_precompile target kind)
    get_target_property(type ${target} TYPE)
    if(NOT QVT_PCH OR type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    get_property(owner GLOBAL PROPERTY QVT_PCH_OWNER_${kind})
    if(owner)
        target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
        target_precompile_headers(${target} PRIVATE ${QVT_PCH_${kind}})
        set_property(GLOBAL PROPERTY QVT_PCH_OWNER_${kind} ${target})
    endif()
endfunction()

# qvt_unity(target): the target's units compiled sixteen to a batch. A batch reads the precompiled
# header and instantiates the templates its units share once: sixteen cost a fifth less than eight.
function(qvt_unity target)
    get_target_property(type ${target} TYPE)
    if(NOT QVT_UNITY OR type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    # A batch includes its units as headers, and GCC warns of a class deriving from one in an
    # anonymous namespace in a header (a test fixture, here): not a fault in a batch.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
endfunction()
