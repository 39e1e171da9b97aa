# qvt_include_check(): every program unit the build compiles with the precompiled header or in a
# batch is compiled once more on its own, with nothing but what it includes, and so is every
# header that no such unit includes first: a unit or header that leans on what the precompiled
# header or its batch happened to bring fails here when it is written, not in a later build with
# QVT_PCH or QVT_UNITY off. A unit's first include is compiled alone at its head, so the units
# check their headers on the way; units the build compiles alone anyway (the image model's) check
# theirs. The test units are left to a build with both off: checking them too would cost as much
# again as the whole check, for code no user builds.
#
# Only whether each compiles counts: the check generates no code (cmake/syntaxOnly), and it is
# compiled by clang where there is one, which parses these headers in about two thirds of GCC's
# time. The build's own flags and each unit's definitions are kept, warnings included.
option(QVT_INCLUDE_CHECK "Compile each unit and header on its own, for syntax only" OFF)

# Every target defined in a folder and the folders below it.
function(qvt_targets_below dir out)
    get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        qvt_targets_below(${subdir} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

function(qvt_include_check)
    if(NOT QVT_INCLUDE_CHECK)
        return()
    endif()
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    qvt_targets_below(${PROJECT_SOURCE_DIR} targets)
    set(testFolder ${PROJECT_SOURCE_DIR}/tests)
    set(units)
    set(headersChecked)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(dir ${target} SOURCE_DIR)
        get_target_property(sources ${target} SOURCES)
        get_target_property(definitions ${target} COMPILE_DEFINITIONS)
        get_target_property(pch ${target} PRECOMPILE_HEADERS)
        get_target_property(pchFrom ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(unity ${target} UNITY_BUILD)
        foreach(source IN LISTS sources)
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
            if(NOT source MATCHES "\\.cpp$" OR source IN_LIST units)
                continue()
            endif()
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} generated)
            if(generated)
                continue()
            endif()
            get_source_file_property(skipPch ${source} DIRECTORY ${dir} SKIP_PRECOMPILE_HEADERS)
            get_source_file_property(skipUnity ${source} DIRECTORY ${dir}
                                     SKIP_UNITY_BUILD_INCLUSION)
            set(alone TRUE)
            if(((pch OR pchFrom) AND NOT skipPch) OR (unity AND NOT skipUnity))
                set(alone FALSE)
            endif()
            cmake_path(IS_PREFIX testFolder ${source} test)
            if(NOT test)
                file(STRINGS ${source} first REGEX "^[ \t]*#[ \t]*include" LIMIT_COUNT 1)
                if(first MATCHES "\"([^\"]+\\.h)\"")
                    list(APPEND headersChecked ${CMAKE_MATCH_1})
                endif()
            endif()
            if(alone OR test)
                continue() # the build itself compiles it on its own, or a test
            endif()
            list(APPEND units ${source})
            if(definitions)
                set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS
                                            "${definitions}")
            endif()
        endforeach()
    endforeach()

    # The headers no unit includes first, each in a unit of its own.
    set(folders dbimage platform shell screens editions launcher builds bench tests)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
             ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        foreach(header IN LISTS headers)
            if(header IN_LIST headersChecked)
                continue()
            endif()
            set(unit ${PROJECT_BINARY_DIR}/includeCheck/${header}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
            list(APPEND units ${unit})
            # The one value a test header takes from its target's definitions.
            set_source_files_properties(${unit} PROPERTIES COMPILE_DEFINITIONS
                                        QVT_FAKE_EDITION="fakeEdition")
        endforeach()
    endforeach()

    add_library(include_check OBJECT ${units})
    target_include_directories(include_check PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(include_check PRIVATE Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock
                          benchmark::benchmark)
    find_program(QVT_CHECK_COMPILER NAMES clang++ NAMES_PER_DIR)
    if(NOT QVT_CHECK_COMPILER)
        set(QVT_CHECK_COMPILER ${CMAKE_CXX_COMPILER})
    endif()
    set_target_properties(include_check PROPERTIES AUTOMOC OFF UNITY_BUILD OFF
        CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/syntaxOnly;${QVT_CHECK_COMPILER}")
endfunction()
