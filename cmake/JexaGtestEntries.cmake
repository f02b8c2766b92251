# Read by ctest (through TEST_INCLUDE_FILES) with the jexa_* variables of one program set: adds its entries.
# Each test that runs the simulator stand-in is an entry of its own (labels threads, runs), and the tests of one
# such fixture hold one lock: they mostly read one shared run, and one that waits for another's run would hold
# a job slot doing nothing. The others run one fixture per entry (label threads when the fixture starts threads,
# so that `ctest -L threads` runs exactly the tests that start them), or, with the program shuffled, all in one
# process. The long flights of the module's own thread (jexa_flight_fixtures) are labelled flights as well.
cmake_policy(PUSH)
cmake_policy(SET CMP0057 NEW)
if(NOT EXISTS "${jexa_list_file}")
  add_test(${jexa_target}_NOT_BUILT ${jexa_target}_NOT_BUILT)
  cmake_policy(POP)
  return()
endif()
include("${jexa_list_file}")

set(run_tests "")
set(threads_fixtures "")
set(plain_fixtures "")
set(threads_tests "")
set(plain_tests "")
set(threads_count 0)
set(plain_count 0)
foreach(t IN LISTS jexa_tests)
  string(REGEX REPLACE "\\..*" "" fixture "${t}")
  # Listed as Prefix/Fixture or Fixture/N when parameterised: the bare name is the source's.
  string(REGEX REPLACE "^[^/]*/" "" bare "${fixture}")
  string(REGEX REPLACE "/[0-9]+$" "" bare "${bare}")
  string(REGEX REPLACE "/[0-9]+$" "" plain "${fixture}")
  set(kind "")
  foreach(name "${fixture}" "${bare}" "${plain}")
    if(name IN_LIST jexa_run_fixtures)
      set(kind runs)
    elseif(name IN_LIST jexa_thread_fixtures AND NOT kind)
      set(kind threads)
    endif()
  endforeach()
  if(kind STREQUAL "runs")
    list(APPEND run_tests "${t}")
  elseif(kind STREQUAL "threads")
    list(APPEND threads_fixtures "${fixture}")
    list(APPEND threads_tests "${t}")
    math(EXPR threads_count "${threads_count} + 1")
  else()
    list(APPEND plain_fixtures "${fixture}")
    list(APPEND plain_tests "${t}")
    math(EXPR plain_count "${plain_count} + 1")
  endif()
endforeach()
list(REMOVE_DUPLICATES threads_fixtures)
list(REMOVE_DUPLICATES plain_fixtures)

# The labels of a fixture's entries: flights when the program's fixture is one of jexa_flight_fixtures.
function(jexa_fixture_labels out fixture)
  set(labels ${ARGN})
  string(REGEX REPLACE "/[0-9]+$" "" plain "${fixture}")
  if("${jexa_target}/${plain}" IN_LIST jexa_flight_fixtures)
    list(APPEND labels flights)
  endif()
  set(${out} "${labels}" PARENT_SCOPE)
endfunction()

foreach(t IN LISTS run_tests)
  set(name "${jexa_target}/${t}")
  string(REGEX REPLACE "\\..*" "" fixture "${t}")
  jexa_fixture_labels(labels "${fixture}" ${jexa_target} threads runs)
  add_test("${name}" "${jexa_exe}" "--gtest_filter=${t}")
  set_tests_properties("${name}" PROPERTIES
    ENVIRONMENT "${jexa_environment}"
    WORKING_DIRECTORY "${jexa_workdir}"
    LABELS "${labels}"
    RESOURCE_LOCK "${jexa_target}/${fixture}"
    COST 1000)
endforeach()

if(NOT jexa_shuffle)
  # One entry per fixture: its tests run in their written order, apart from every other fixture's.
  foreach(kind threads plain)
    foreach(group IN LISTS ${kind}_fixtures)
      set(name "${jexa_target}/${group}")
      set(labels ${jexa_target})
      if(kind STREQUAL "threads")
        list(APPEND labels threads)
      endif()
      jexa_fixture_labels(labels "${group}" ${labels})
      add_test("${name}" "${jexa_exe}" "--gtest_filter=${group}.*")
      set_tests_properties("${name}" PROPERTIES
        ENVIRONMENT "${jexa_environment}"
        WORKING_DIRECTORY "${jexa_workdir}"
        LABELS "${labels}")
    endforeach()
  endforeach()
  cmake_policy(POP)
  return()
endif()

# Shuffled: the whole program in one process (or SHARDS processes: GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX
# deal the tests out in turn, so each shard still mixes every fixture), twice, each time in a new order. Its
# runs are entries of their own as well, started first: the shuffled process reads the outputs they share.
list(LENGTH run_tests run_count)
math(EXPR count "${threads_count} + ${plain_count} + ${run_count}")
if(count GREATER 0)
  set(shards "${jexa_shards}")
  if(NOT shards OR shards GREATER count)
    set(shards 1)
  endif()
  set(labels ${jexa_target})
  if(threads_count GREATER 0 OR run_count GREATER 0)
    list(APPEND labels threads)
  endif()
  set(filter "*")
  math(EXPR last "${shards} - 1")
  foreach(s RANGE ${last})
    set(name ${jexa_target}/shuffled)
    if(shards GREATER 1)
      set(name ${name}/${s})
    endif()
    add_test("${name}" "${jexa_exe}" "--gtest_filter=${filter}" --gtest_shuffle --gtest_repeat=2)
    set_tests_properties("${name}" PROPERTIES
      ENVIRONMENT "${jexa_environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${s}"
      WORKING_DIRECTORY "${jexa_workdir}"
      LABELS "${labels}"
      COST ${count})
  endforeach()
endif()
cmake_policy(POP)
