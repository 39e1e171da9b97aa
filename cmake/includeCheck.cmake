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
#
# A unit whose text begins with a header's, the header reached through first includes alone
# (a screen's unit includes its header first, which includes shell/screenFrame.h first), reads
# that header precompiled: what the compiler sees is the same text in the same order, so the
# check keeps its power, and the Qt headers under it are parsed once, not once a unit.
set(QVT_CHECK_PREFIXES shell/screenFrame.h platform/dispatch.h)
# CMake opens the file it precompiles with a pragma marking it a system header, and clang passes
# that on to every header it includes: the prefix headers' warnings would go unseen. The check's
# targets are this folder's alone.
set(CMAKE_PCH_PROLOGUE "")

# The project headers a file's text begins with: its first include, when nothing but comments
# and "#pragma once" comes before it, then that header's, and so on. Code after a comment's end
# ends the chain there: a unit left out of a prefix is only checked more slowly.
function(qvt_leading_headers file out)
    set(chain)
    set(current ${file})
    while(TRUE)
        file(STRINGS ${current} lines LIMIT_COUNT 60)
        set(next "")
        set(inComment FALSE)
        foreach(line IN LISTS lines)
            string(STRIP "${line}" line)
            if(NOT inComment AND line MATCHES "^/\\*")
                string(SUBSTRING "${line}" 2 -1 line) # the opening "/*" closes nothing
                set(inComment TRUE)
            endif()
            if(inComment)
                string(FIND "${line}" "*/" close)
                string(LENGTH "${line}" length)
                math(EXPR end "${length} - 2")
                if(close EQUAL -1)
                    continue()
                elseif(NOT close EQUAL end)
                    break() # more after the comment's end
                endif()
                set(inComment FALSE)
                continue()
            endif()
            if(line STREQUAL "" OR line MATCHES "^//" OR line MATCHES "^#[ \t]*pragma once$")
                continue()
            endif()
            if(line MATCHES "^#[ \t]*include[ \t]*\"([^\"]+)\"$")
                set(next ${CMAKE_MATCH_1})
            endif()
            break()
        endforeach()
        if(next STREQUAL "" OR next IN_LIST chain OR NOT EXISTS ${PROJECT_SOURCE_DIR}/${next})
            break()
        endif()
        list(APPEND chain ${next})
        set(current ${PROJECT_SOURCE_DIR}/${next})
    endwhile()
    set(${out} ${chain} PARENT_SCOPE)
endfunction()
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
            if(definitions)
                set_source_files_properties(${source} PROPERTIES COMPILE_DEFINITIONS
                                            "${definitions}")
            endif()
            qvt_check_unit(${source} "${definitions}")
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
            set(definitions "")
            if(folder STREQUAL "tests")
                # The one value a test header takes from its target's definitions.
                set(definitions QVT_FAKE_EDITION="fakeEdition")
                set_source_files_properties(${unit} PROPERTIES COMPILE_DEFINITIONS
                                            "${definitions}")
            endif()
            qvt_check_unit(${unit} "${definitions}")
        endforeach()
    endforeach()

    find_program(QVT_CHECK_COMPILER NAMES clang++ NAMES_PER_DIR)
    if(NOT QVT_CHECK_COMPILER)
        set(QVT_CHECK_COMPILER ${CMAKE_CXX_COMPILER})
    endif()
    # include_check: the units that begin with none of the prefixes; include_check_N: those that
    # begin with prefix N, which it reads precompiled (checked alone when it is precompiled).
    set(targets include_check)
    set(include_check_units ${units})
    set(index 0)
    foreach(prefix IN LISTS QVT_CHECK_PREFIXES)
        if(prefixUnits_${index})
            list(APPEND targets include_check_${index})
            set(include_check_${index}_units ${prefixUnits_${index}})
            set(include_check_${index}_prefix ${prefix})
        endif()
        math(EXPR index "${index} + 1")
    endforeach()
    foreach(target IN LISTS targets)
        add_library(${target} OBJECT ${${target}_units})
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PRIVATE Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock
                              benchmark::benchmark)
        set_target_properties(${target} PROPERTIES UNITY_BUILD OFF
            CXX_COMPILER_LAUNCHER "${PROJECT_SOURCE_DIR}/cmake/syntaxOnly;${QVT_CHECK_COMPILER}")
        if(${target}_prefix)
            target_precompile_headers(${target} PRIVATE
                                      ${PROJECT_SOURCE_DIR}/${${target}_prefix})
        endif()
    endforeach()
endfunction()

# Files the check compiles: a unit with definitions of its own, or beginning with none of the
# prefixes, goes into include_check's units; another into prefixUnits_N of the first prefix N
# its text begins with. Sets both in the caller's scope.
macro(qvt_check_unit source definitions)
    set(placed FALSE)
    if("${definitions}" STREQUAL "" OR "${definitions}" MATCHES "-NOTFOUND$")
        qvt_leading_headers(${source} leading)
        set(prefixIndex 0)
        foreach(prefix IN LISTS QVT_CHECK_PREFIXES)
            if(prefix IN_LIST leading)
                list(APPEND prefixUnits_${prefixIndex} ${source})
                set(placed TRUE)
                break()
            endif()
            math(EXPR prefixIndex "${prefixIndex} + 1")
        endforeach()
    endif()
    if(NOT placed)
        list(APPEND units ${source})
    endif()
endmacro()
