# The include rule's check (IncludeLayers.cmake) against its own fixture, tests/data/layers: the tree
# under source/ keeps the rule (with lines that only look like includes, and one include between
# two units of a folder), and each folder under planted/ adds files that break it once: one include
# that breaks it, or includes that close a cycle among the units of a folder. The check must pass
# on the tree alone and fail on each planted case, naming its one fault and nothing else: the
# planted file, or the line that expected.txt of the case holds.
#   cmake -DLAYERS_DIR=<tests/data/layers> -P IncludeLayersPlanted.cmake
cmake_minimum_required(VERSION 3.22)

if(NOT DEFINED LAYERS_DIR OR NOT IS_DIRECTORY "${LAYERS_DIR}/planted")
    message(FATAL_ERROR "usage: cmake -DLAYERS_DIR=<tests/data/layers> -P IncludeLayersPlanted.cmake")
endif()
set(check "${CMAKE_CURRENT_LIST_DIR}/IncludeLayers.cmake")

function(run_check result output)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${LAYERS_DIR}/source ${ARGN} -P "${check}"
                    RESULT_VARIABLE code OUTPUT_VARIABLE text ERROR_VARIABLE text)
    set(${result} "${code}" PARENT_SCOPE)
    set(${output} "${text}" PARENT_SCOPE)
endfunction()

set(wrong "")
run_check(code text)
if(NOT code EQUAL 0)
    message("the tree without a planted file fails:\n${text}")
    list(APPEND wrong "(none)")
endif()

file(GLOB cases RELATIVE "${LAYERS_DIR}/planted" "${LAYERS_DIR}/planted/*")
list(SORT cases)
foreach(case IN LISTS cases)
    run_check(code text -DPLANTED_DIR=${LAYERS_DIR}/planted/${case})
    set(expected "${LAYERS_DIR}/planted/${case}/expected.txt")
    if(EXISTS "${expected}")
        file(STRINGS "${expected}" fault LIMIT_COUNT 1)
        string(FIND "${text}" "${fault}\n" at)
    else()
        string(REGEX MATCH "(^|\n)[a-z]+/[a-z]+/Planted\\.cpp: [^\n]*" fault "${text}")
        string(STRIP "${fault}" fault)
        set(at 0)
        if(fault STREQUAL "")
            set(at -1)
        endif()
    endif()
    set(count_of_faults -1)
    if(text MATCHES "([0-9]+) of [0-9]+ includes in [0-9]+ files break the include rule, +and ([0-9]+) include cycles")
        math(EXPR count_of_faults "${CMAKE_MATCH_1} + ${CMAKE_MATCH_2}")
    endif()
    if(code EQUAL 0 OR at LESS 0 OR NOT count_of_faults EQUAL 1)
        message("${case}: the check does not fail on the planted fault alone:\n${text}")
        list(APPEND wrong "${case}")
    else()
        message("${case}: refused (${fault})")
    endif()
endforeach()
list(LENGTH cases count)
if(count EQUAL 0)
    message(FATAL_ERROR "no planted case under ${LAYERS_DIR}/planted")
endif()
if(wrong)
    message(FATAL_ERROR "the include check misjudges: ${wrong}")
endif()
message("the include check keeps the sound tree and refuses each of ${count} planted faults")
