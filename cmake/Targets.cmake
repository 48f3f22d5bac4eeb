# The three kinds of target that the project's folders declare.

# quorvo_room(<name> [FLAT] [FOLDERS <folder>...] [USES <target>...] [HIDES <target>...])
#
# The library quorvo_<name>, made of the current folder's sources (with FLAT, of no subfolder but FOLDERS).
# Its headers are included as "<name>/X.h" and are found only by the targets that use it, so an include
# that points the wrong way does not compile. HIDES names what the room needs but does not pass on.
function(quorvo_room name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "FLAT" "" "FOLDERS;USES;HIDES")
    if(ARG_FLAT)
        list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp ${ARG_FOLDERS})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    set(door ${CMAKE_BINARY_DIR}/rooms/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${door}/${name} SYMBOLIC)
    add_library(quorvo_${name} STATIC ${sources})
    target_include_directories(quorvo_${name} PUBLIC ${door})
    target_link_libraries(quorvo_${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# quorvo_tests(<name> USES <target>...)
#
# The program <name>_tests, made of the current folder's sources; CTest knows each case as "<name>.Suite.Case".
function(quorvo_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "USES")
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies are slow to optimise and gain nothing from it.
    target_compile_options(${name}_tests PRIVATE -O0)
    target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name}_tests TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES)
endfunction()

# quorvo_fuzzer(<name> <source> USES <target>...)
#
# The libFuzzer program fuzz-<name>; it exists only in the "fuzzing" preset.
add_custom_target(fuzzers)
function(quorvo_fuzzer name source)
    if(NOT QUORVO_FUZZING)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "USES")
    add_executable(fuzz-${name} ${source})
    target_link_libraries(fuzz-${name} PRIVATE ${ARG_USES})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz-${name})
endfunction()
