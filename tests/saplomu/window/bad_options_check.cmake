# Runs saplomu with options it must refuse: each ends at once with status 2 and says
# why on stderr, before any window or file (the same parser and range as Quorint).
foreach(args "--autoplay;0" "--autoplay;1001" "--autoplay;x" "--no-pause" "--fast")
    execute_process(COMMAND ${SAPLOMU} ${args}
        WORKING_DIRECTORY ${WORK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err
        RESULT_VARIABLE rc TIMEOUT 30)
    if(NOT rc EQUAL 2 OR err STREQUAL "")
        message(FATAL_ERROR "saplomu ${args}: status ${rc}, stderr \"${err}\"")
    endif()
    if(NOT out STREQUAL "")
        message(FATAL_ERROR "saplomu ${args} wrote on stdout: ${out}")
    endif()
endforeach()
