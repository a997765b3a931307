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

# zd_library(name DIR folder FLAVOUR base|gui [DEPS targets...])
function(zd_library name)
  cmake_parse_arguments(ARG "" "DIR;FLAVOUR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    # A folder whose code is still to come: headers only, for now.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/app)
    target_link_libraries(${name} INTERFACE wx_${ARG_FLAVOUR} ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/app)
  target_link_libraries(${name} PUBLIC wx_${ARG_FLAVOUR} ${ARG_DEPS})
  zd_use_pch(${name} ${ARG_FLAVOUR})
endfunction()

# zd_test(name DIR folder FLAVOUR base|gui DEPS libs...): gui tests carry the
# label "gui" and run under a virtual display.
function(zd_test name)
  cmake_parse_arguments(ARG "" "DIR;FLAVOUR" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE zd_test_support_${ARG_FLAVOUR} ${ARG_DEPS} GTest::gtest GTest::gmock)
  zd_use_pch(${name} ${ARG_FLAVOUR})
  set(labels ${ARG_FLAVOUR})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${labels}" TIMEOUT 120)
endfunction()
