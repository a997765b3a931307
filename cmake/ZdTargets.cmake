# One static library per source folder; tests mirror the folders. Sources are
# picked up by folder so adding a file needs no edit here.
include(GoogleTest)

# Precompiled toolkit headers, one set per flavour; every target of a flavour reuses them.
foreach(flavour base gui)
  add_library(zd_pch_${flavour} STATIC ${CMAKE_SOURCE_DIR}/app/pch/pch_anchor.cpp)
  target_link_libraries(zd_pch_${flavour} PUBLIC wx_${flavour})
  target_precompile_headers(zd_pch_${flavour} PRIVATE ${CMAKE_SOURCE_DIR}/app/pch/wx_${flavour}.h)
endforeach()

function(zd_use_pch target flavour)
  target_precompile_headers(${target} REUSE_FROM zd_pch_${flavour})
endfunction()

# Test programs compile with their own options and parse the test framework in every
# file: their set adds it and is built with those options.
set(zd_test_compile_options $<$<CONFIG:RelWithDebInfo>:-Og -g1>)
foreach(flavour base gui)
  add_library(zd_pch_test_${flavour} STATIC ${CMAKE_SOURCE_DIR}/app/pch/pch_anchor.cpp)
  target_link_libraries(zd_pch_test_${flavour} PUBLIC wx_${flavour} GTest::gtest)
  target_compile_options(zd_pch_test_${flavour} PRIVATE ${zd_test_compile_options})
  target_precompile_headers(zd_pch_test_${flavour} PRIVATE
                            ${CMAKE_SOURCE_DIR}/app/pch/wx_${flavour}.h <gtest/gtest.h>)
endforeach()

# zd_unity_batches(target size): the target's files compile in batches of that size, one
# translation unit per batch, so the headers' inline code and templates are built once per
# batch rather than once per file. A size of 1 builds each file alone.
function(zd_unity_batches name size)
  if(size GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
    # A file's helpers in an anonymous namespace are its own in a batch as well; the
    # compiler warns only because the file is no longer the main one.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# The libraries' files compile in batches too; a file that declares system library
# functions itself compiles alone (SKIP_UNITY_BUILD_INCLUSION, at the end of
# app/CMakeLists.txt).
set(ZD_APP_UNITY_BATCH 16 CACHE STRING "Library files compiled together as one unit")

# zd_library(name DIR folder | SOURCES files, FLAVOUR base|gui [EXCLUDE files] [DEPS targets])
# A folder's sources are globbed; EXCLUDE takes out the ones another library builds.
function(zd_library name)
  cmake_parse_arguments(ARG "" "DIR;FLAVOUR" "SOURCES;EXCLUDE;DEPS" ${ARGN})
  if(ARG_DIR)
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  else()
    set(sources ${ARG_SOURCES})
  endif()
  if(ARG_EXCLUDE AND sources)
    list(REMOVE_ITEM sources ${ARG_EXCLUDE})
  endif()
  if(NOT sources)
    # Code still to come: headers only, for now.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/app)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  # The toolkit flavour stays private: a GUI library may use a base one, and each
  # target compiles with its own flavour's definitions.
  target_link_libraries(${name} PRIVATE wx_${ARG_FLAVOUR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zd_use_pch(${name} ${ARG_FLAVOUR})
  zd_unity_batches(${name} ${ZD_APP_UNITY_BATCH})
endfunction()

# Test files compile in batches as well: the test framework's templates then build once
# per batch too.
set(ZD_TEST_UNITY_BATCH 32 CACHE STRING "Test files compiled together as one unit")

function(zd_test_executable name flavour sources deps)
  add_executable(${name} ${sources})
  zd_unity_batches(${name} ${ZD_TEST_UNITY_BATCH})
  target_link_libraries(${name} PRIVATE zd_test_support_${flavour} ${deps} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM zd_pch_test_${flavour})
  # Test code needs no full optimisation or full debug information; line tables keep
  # failure traces readable, and -Og compiles a fifth quicker than -O1.
  target_compile_options(${name} PRIVATE ${zd_test_compile_options})
  if(flavour STREQUAL "gui")
    zd_add_test_shards(${name} "${sources}" gui ${ZD_WINDOW_TEST_SHARDS} ${zd_window_shard_timeout}
                       10 ${CMAKE_SOURCE_DIR}/scripts/own-display.sh)
  elseif(ZD_BASE_TEST_SHARDS GREATER 0)
    zd_add_test_shards(${name} "${sources}" base ${ZD_BASE_TEST_SHARDS} ${zd_base_shard_timeout} 1)
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS ${flavour} TIMEOUT ${zd_base_test_timeout})
  endif()
endfunction()

# Window tests run in a few shards per program, each shard one process on a display of
# its own (scripts/own-display.sh): shards run side by side, and a display and the
# process start-up are paid per shard rather than per test. A single test runs with
# `scripts/own-display.sh build/tests/<program> --gtest_filter=<Suite.Test>`.
set(ZD_WINDOW_TEST_SHARDS 6 CACHE STRING "Processes each window test program is split into")
# The tests without a display run in shards too: starting a process for each test took
# half of their time. 0 makes each test a ctest test of its own again
# (`ctest -R Suite.Test`); with shards, `build/tests/<program> --gtest_filter=Suite.Test`.
set(ZD_BASE_TEST_SHARDS 4 CACHE STRING "Processes each test program without a display is split into")
# A sanitized build runs several times slower; the end-to-end shards take minutes, and
# under the thread checker a few of their tests alone take that long.
# The tests without a display that walk real file pairs take a minute there alone.
if(ZD_TSAN)
  set(zd_window_shard_timeout 5400)
  set(zd_base_test_timeout 600)
  set(zd_base_shard_timeout 5400)
elseif(ZD_SANITIZE)
  set(zd_window_shard_timeout 2700)
  set(zd_base_test_timeout 600)
  set(zd_base_shard_timeout 2700)
else()
  set(zd_window_shard_timeout 900)
  set(zd_base_test_timeout 120)
  set(zd_base_shard_timeout 600)
endif()

# zd_add_test_shards(program sources label shards timeout case_cost [launcher]): the
# program's tests as that many ctest tests, each running its share of them in one process.
function(zd_add_test_shards name sources label shards timeout case_cost)
  math(EXPR last "${shards} - 1")
  # Without timings of an earlier run, ctest starts the costliest tests first: the count
  # of test cases times what one costs (a window test's shows windows, a journey's starts
  # the whole program) stands in for a program's time, so long ones don't start last.
  set(cost 0)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} cases REGEX "^(TEST|TEST_F|TEST_P)\\(")
    list(LENGTH cases count)
    math(EXPR cost "${cost} + ${count} * ${case_cost}")
  endforeach()
  foreach(index RANGE ${last})
    add_test(NAME ${name}.shard${index} COMMAND ${ARGN} $<TARGET_FILE:${name}>)
    set_tests_properties(${name}.shard${index} PROPERTIES
      LABELS ${label} TIMEOUT ${timeout} COST ${cost}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# zd_test(name DIR folder FLAVOUR base|gui DEPS libs... [GUI_DEPS libs...]): one test
# program per folder. Window tests (files ending in GuiTest.cpp, or every file of a
# gui folder) go into name_gui, carry the label "gui" and run each on a virtual display
# of its own (scripts/own-display.sh).
# ZD_TEST_ONLY (a regular expression, empty by default) keeps only the matching test
# files, so a developer can build the tests of one area while others are half-done.
set(ZD_TEST_ONLY "" CACHE STRING "Build only test files whose names match this expression")

function(zd_test name)
  cmake_parse_arguments(ARG "" "DIR;FLAVOUR" "DEPS;GUI_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(ZD_TEST_ONLY)
    list(FILTER sources INCLUDE REGEX "${ZD_TEST_ONLY}")
  endif()
  if(ARG_FLAVOUR STREQUAL "gui")
    set(gui_sources ${sources})
    set(sources "")
  else()
    set(gui_sources ${sources})
    list(FILTER gui_sources INCLUDE REGEX "GuiTest\\.cpp$")
    list(FILTER sources EXCLUDE REGEX "GuiTest\\.cpp$")
  endif()
  if(sources)
    zd_test_executable(${name} base "${sources}" "${ARG_DEPS}")
  endif()
  if(gui_sources)
    zd_test_executable(${name}_gui gui "${gui_sources}" "${ARG_DEPS};${ARG_GUI_DEPS}")
  endif()
endfunction()

# zd_testing(name DEPS libs...): the fakes and fixtures beside a folder's tests, as
# headers under tests/, for suites and benchmarks of the folders above it.
function(zd_testing name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} INTERFACE ${ARG_DEPS})
endfunction()
