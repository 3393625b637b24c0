# trunovo_library(<name> SOURCES ... [LIBS ...])
# One static library per layout folder; the include root is src/ so that
# headers are named by their folder ("shared/text/word_reader.h").
function(trunovo_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# trunovo_test(<name> SOURCES ... LIBS ...)
# A GoogleTest executable run headless; tests find their fixtures through
# TRUNOVO_TEST_DATA and the shipped installation folder through TRUNOVO_DATA.
function(trunovo_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} trunovo_test_main trunovo_test_support GTest::gtest)
  target_compile_definitions(${name} PRIVATE
    TRUNOVO_TEST_DATA="${PROJECT_SOURCE_DIR}/tests"
    TRUNOVO_DATA="${PROJECT_SOURCE_DIR}/data")
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  trunovo_add_test_suites(${name} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
endfunction()
