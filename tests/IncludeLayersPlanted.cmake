# The include rule's check (IncludeLayers.cmake) against its own fixture, tests/data/layers: the tree
# under source/ keeps the rule (with lines that only look like includes), and each folder under
# planted/ adds one file with one include that breaks it. The check must pass on the tree alone and
# fail on each planted file, naming it and nothing else.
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
    if(code EQUAL 0 OR NOT text MATCHES "(^|\n)[a-z]+/[a-z]+/Planted\\.cpp: " OR NOT text MATCHES "1 of [0-9]+ includes")
        message("${case}: the check does not fail on the planted file alone:\n${text}")
        list(APPEND wrong "${case}")
    else()
        string(REGEX MATCH "[a-z]+/[a-z]+/Planted\\.cpp: [^\n]*" fault "${text}")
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
message("the include check keeps the sound tree and refuses each of ${count} planted includes")
