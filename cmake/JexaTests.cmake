# Registers a GoogleTest program with ctest as a few hundred processes in all instead of one per test: one
# entry per fixture, and one per test that runs the simulator stand-in (seconds to minutes each), with a cost
# that has ctest start those before the short ones, so that the longest run, not an entry queued behind it,
# sets the suite's wall time. The list of tests is taken after every link; the entries are made from it when
# ctest starts (cmake/JexaGtestEntries.cmake).
#
#   jexa_add_gtest(TARGET SOURCES files... [SHARDS n] [ENVIRONMENT VAR=value...])
#
# The tests of sources that start threads (JEXA_THREAD_MARKERS) are labelled `threads`, the run tests also
# `runs` (a run fixture's tests holding one lock), the long flights (JEXA_FLIGHT_FIXTURES) `flights`; every entry is labelled with its program's name. With the program in JEXA_SHUFFLE (or JEXA_SHUFFLE
# "all"), the whole program is one entry instead of its fixtures' (or SHARDS entries, each dealt a share of
# every fixture's tests) that runs it twice in random orders: a test that leaves state behind for another fails.

set(JEXA_SHUFFLE "" CACHE STRING
    "Test programs whose entries run --gtest_shuffle --gtest_repeat=2 (\"all\": every program)")

# What in a test source means its tests start threads: the module's gauge callbacks (render, loading and map
# threads), the fixtures driving them, the simulator stand-in's runs, the manual clock, the loaders.
set(JEXA_THREAD_MARKERS
  "fake_sim[.]h|gauge_table[.]h|_fixture[.]h|ready_aircraft[.]h|cdu_rig[.]h|render_thread|sim_run[.]h"
  "generated_source[.]h|procedure_reader|manager_exchange|wind_uplinks|dest_weather|morse_ident|nd_nearby"
  "scheduler[.]h|graphics[.]h|thread_start|std::thread|std::async|std::jthread|manual_clock|advance_clock"
  "Linkage|loaders[.]h|navdb_test_util[.]h|companion[.]h|platform/win[.]h|jexa-sim")
list(JOIN JEXA_THREAD_MARKERS "|" JEXA_THREAD_MARKERS)
# The long flights whose subject is a law or a page of the module's own thread (program/fixture): labelled
# `flights`, which the ThreadSanitizer suite leaves out. The threads they start are the ones every shorter run and
# fixture starts as well, and under that sanitizer a frame costs some twenty times as much.
set(JEXA_FLIGHT_FIXTURES
  test_autoflight/ApproachRun test_autoflight/AutoflightRun test_autoflight/CaptureWindowsRun
  test_autoflight/CruiseRun test_autoflight/DisengageRun test_autoflight/GoAroundRun test_autoflight/GsBelowRun
  test_autoflight/LnavDescentRun test_autoflight/LnavTurnRun test_autoflight/McpRun
  test_autoflight/GlideSlope test_autoflight/LateralFlight test_autoflight/Offset/VorCapture
  test_autoflight/PitchFlight test_autoflight/RollLaws
  test_cdu_keys/SimRun
  test_frame/IrsFlight test_frame/PressurisationFlight
  test_host/CrosswindRun test_host/EngineStartRun test_host/FlightArrival test_host/FlightDeparture
  test_host/LandingRun test_host/PlacedRuns test_host/PushbackRun test_host/RtoRun
  test_hud/AiiiRun
  test_surveillance/SpeedLimitsRun)
# What means a source's tests run jexa-sim: seconds to minutes each, so each is an entry of its own, started first.
set(JEXA_RUN_MARKERS "sim_run[.]h|generated_source[.]h")

set(JEXA_TESTS_MODULE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(jexa_add_gtest target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "SOURCES;ENVIRONMENT")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/gtest_entries)
  set(list_file ${dir}/${target}_list.cmake)
  set(include_file ${dir}/${target}_include.cmake)
  set(shuffle OFF)
  if("all" IN_LIST JEXA_SHUFFLE OR target IN_LIST JEXA_SHUFFLE)
    set(shuffle ON)
  endif()
  list(JOIN arg_SOURCES "|" sources)
  add_custom_command(OUTPUT ${list_file}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:${target}> -DOUT=${list_file} "-DSOURCES=${sources}"
            "-DMARKERS=${JEXA_THREAD_MARKERS}" "-DRUN_MARKERS=${JEXA_RUN_MARKERS}"
            -P ${JEXA_TESTS_MODULE_DIR}/JexaGtestList.cmake
    DEPENDS ${target} ${arg_SOURCES} ${JEXA_TESTS_MODULE_DIR}/JexaGtestList.cmake
    COMMENT "Listing the tests of ${target}"
    VERBATIM)
  add_custom_target(${target}_list ALL DEPENDS ${list_file})
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(jexa_target ${target})
set(jexa_exe \"$<TARGET_FILE:${target}>\")
set(jexa_list_file \"${list_file}\")
set(jexa_shards \"${arg_SHARDS}\")
set(jexa_shuffle ${shuffle})
set(jexa_environment \"${arg_ENVIRONMENT}\")
set(jexa_workdir \"${CMAKE_CURRENT_BINARY_DIR}\")
set(jexa_flight_fixtures \"${JEXA_FLIGHT_FIXTURES}\")
include(\"${JEXA_TESTS_MODULE_DIR}/JexaGtestEntries.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
