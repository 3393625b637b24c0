# trunovo_add_test_suites(<target> ENVIRONMENT <list>)
# Registers one CTest test per GoogleTest suite of <target> instead of one per
# test case. Starting an instrumented test executable costs as much as many of
# its tests, so a process per case spent most of the test time in start-up; a
# process per suite keeps failures reported by suite and lets a suite share
# set-up between its cases. The suites are listed when ctest starts, as
# GoogleTest's own discovery does. Suites whose name begins with "Pty" run
# against a peer on a pseudo-terminal and carry the label "serial".
function(trunovo_add_test_suites target)
  cmake_parse_arguments(ARG "" "" "ENVIRONMENT" ${ARGN})
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  set(tests_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(exe \"$<TARGET_FILE:${target}>\")
set(tests_file \"${tests_file}\")
if(EXISTS \"\${exe}\")
  if(NOT EXISTS \"\${tests_file}\" OR \"\${exe}\" IS_NEWER_THAN \"\${tests_file}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -E env QT_QPA_PLATFORM=offscreen \"\${exe}\" --gtest_list_tests
                    OUTPUT_VARIABLE listing RESULT_VARIABLE rc WORKING_DIRECTORY \"${CMAKE_CURRENT_BINARY_DIR}\")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR \"${target} could not list its tests (\${rc})\")
    endif()
    set(script \"\")
    string(REPLACE \"\\n\" \";\" lines \"\${listing}\")
    foreach(line IN LISTS lines)
      if(line MATCHES \"^([A-Za-z_][A-Za-z0-9_/]*)\\\\.\")
        set(suite \"\${CMAKE_MATCH_1}\")
        string(APPEND script \"add_test([=[${target}:\${suite}]=] [=[\${exe}]=] [=[--gtest_filter=\${suite}.*]=])\\n\")
        string(APPEND script \"set_tests_properties([=[${target}:\${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${CMAKE_CURRENT_BINARY_DIR}]=] ENVIRONMENT [=[${ARG_ENVIRONMENT}]=])\\n\")
        # Suites named Pty* talk to a serial peer on a pseudo-terminal.
        if(suite MATCHES \"^Pty\")
          string(APPEND script \"set_tests_properties([=[${target}:\${suite}]=] PROPERTIES LABELS serial)\\n\")
        endif()
      endif()
    endforeach()
    file(WRITE \"\${tests_file}\" \"\${script}\")
  endif()
  include(\"\${tests_file}\")
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
