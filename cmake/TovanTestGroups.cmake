# Run by ctest before it runs anything: one test per GoogleTest suite of a program (`Log.* (tests_platform)` runs
# every `Log` case in one process), since starting a sanitized program costs more than most of its cases. The including file sets
# TOVAN_TEST_PROGRAM, TOVAN_TEST_DIR, TOVAN_TEST_ENVIRONMENT and TOVAN_TEST_TIMEOUT (seconds per case, or empty).
get_filename_component(program_name "${TOVAN_TEST_PROGRAM}" NAME)
if(NOT EXISTS "${TOVAN_TEST_PROGRAM}")
  add_test(${program_name}_NOT_BUILT ${program_name}_NOT_BUILT)
  return()
endif()
execute_process(COMMAND "${TOVAN_TEST_PROGRAM}" --gtest_list_tests WORKING_DIRECTORY "${TOVAN_TEST_DIR}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE listed TIMEOUT 60)
if(NOT listed EQUAL 0)
  # A program that cannot list its cases fails as a test, with its own output.
  add_test(${program_name}_NOT_LISTED "${TOVAN_TEST_PROGRAM}" --gtest_list_tests)
  return()
endif()

# The listing names a suite ("Suite." or "Values/Suite.", a comment may follow) and then its cases, indented.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+\\.)")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(cases_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR cases_${suite} "${cases_${suite}} + 1")
  endif()
endforeach()

# Two programs may hold suites of the same name: the program's name follows.
foreach(suite IN LISTS suites)
  set(name "${suite}* (${program_name})")
  add_test("${name}" "${TOVAN_TEST_PROGRAM}" "--gtest_filter=${suite}*")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${TOVAN_TEST_DIR}" ENVIRONMENT "${TOVAN_TEST_ENVIRONMENT}")
  if(TOVAN_TEST_TIMEOUT)
    math(EXPR timeout "${TOVAN_TEST_TIMEOUT} * ${cases_${suite}}")
    set_tests_properties("${name}" PROPERTIES TIMEOUT ${timeout})
  endif()
endforeach()
