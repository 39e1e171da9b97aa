# qvt_header_check(): every header of the tree compiled on its own, in a unit that includes it and
# nothing else, without the precompiled header and outside any batch: a header that leans on what
# its includer happened to include before it fails here when it is written, not in a later build
# that compiles its users another way.
option(QVT_HEADER_CHECK "Compile each header of the tree on its own" OFF)

function(qvt_header_check)
    if(NOT QVT_HEADER_CHECK)
        return()
    endif()
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    set(folders dbimage platform shell screens editions launcher builds bench tests)
    set(units)
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
             ${PROJECT_SOURCE_DIR}/${folder}/*.h)
        foreach(header IN LISTS headers)
            set(unit ${PROJECT_BINARY_DIR}/headerCheck/${header}.cpp)
            file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
            list(APPEND units ${unit})
        endforeach()
    endforeach()
    add_library(header_check OBJECT ${units})
    target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(header_check PRIVATE Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock
                          benchmark::benchmark)
    # The one value a test header takes from its target's definitions.
    target_compile_definitions(header_check PRIVATE QVT_FAKE_EDITION="fakeEdition")
    set_target_properties(header_check PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    # Only whether it compiles counts: no optimisation and no debug information, which here cost
    # as much again as the parsing.
    target_compile_options(header_check PRIVATE -O0 -g0)
endfunction()
