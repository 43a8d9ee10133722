# Warnings that a library marked STRICT must pass (errors, not warnings).
set(VOK_STRICT_WARNINGS -Wshadow -Wconversion -Wold-style-cast -Werror)
# GCC 12 at -O3 reports std::string's own copies as overlapping (a known false
# -Wrestrict): kept as a warning so that optimised builds still build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VOK_STRICT_WARNINGS -Wno-error=restrict)
endif()

# vok_add_library(NAME x SRCS a.cpp b.cpp DEPS vok_console ... [STRICT])
# builds the static library vok_x from src/x, with src/ on the include path.
function(vok_add_library)
  cmake_parse_arguments(A "STRICT" "NAME" "SRCS;DEPS" ${ARGN})
  add_library(vok_${A_NAME} STATIC ${A_SRCS})
  target_include_directories(vok_${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vok_${A_NAME} PUBLIC ${A_DEPS})
  if(A_STRICT)
    target_compile_options(vok_${A_NAME} PRIVATE ${VOK_STRICT_WARNINGS})
  endif()
endfunction()

# vok_add_test(NAME x SRCS a_test.cpp DEPS vok_console ...)
# builds one GoogleTest executable and registers its tests with ctest.
function(vok_add_test)
  cmake_parse_arguments(A "" "NAME" "SRCS;DEPS" ${ARGN})
  add_executable(${A_NAME} ${A_SRCS})
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} vok_testsupport GTest::gtest_main)
  target_compile_definitions(${A_NAME} PRIVATE
    VOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VOK_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  # Each build keeps its tests' temporary files apart from other builds'.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/test-tmp)
  gtest_discover_tests(${A_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "TEST_TMPDIR=${PROJECT_BINARY_DIR}/test-tmp/")
endfunction()
