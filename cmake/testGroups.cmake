# qvt_test_groups(target PREFIX prefix GROUP_SIZE n [PROPERTIES name value...])
# Makes the GoogleTest program's tests CTest entries a few at a time: the tests of one suite, in
# their order, up to n to an entry. A GUI test program takes a third of a second to start, more
# than most of its tests take to run, so one process per test would spend most of ctest starting;
# entries of a few tests still spread over ctest -j. The list is read from the program when ctest
# starts, and read again only when the program has been built since.
#
# An entry is named prefix + suite, with " (i/n)" when the suite takes several entries; its output
# names each test that fails.
function(qvt_test_groups target)
    cmake_parse_arguments(ARG "" "PREFIX;GROUP_SIZE" "PROPERTIES" ${ARGN})
    set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(script "${base}_groups_include.cmake")
    # Each property name and value its own argument of the entries' set_tests_properties (a value
    # holds no ";").
    set(properties "")
    foreach(item IN LISTS ARG_PROPERTIES)
        string(APPEND properties " [==[${item}]==]")
    endforeach()
    file(GENERATE OUTPUT "${script}" CONTENT
"set(QVT_GROUP_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(QVT_GROUP_PREFIX [==[${ARG_PREFIX}]==])
set(QVT_GROUP_SIZE ${ARG_GROUP_SIZE})
set(QVT_GROUP_PROPERTIES [===[${properties}]===])
set(QVT_GROUP_SCRIPT [==[${script}]==])
set(QVT_GROUP_CMAKE [==[${CMAKE_COMMAND}]==])
set(QVT_GROUP_LIST [==[${base}_groups.cmake]==])
include([==[${PROJECT_SOURCE_DIR}/cmake/testGroupsList.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
