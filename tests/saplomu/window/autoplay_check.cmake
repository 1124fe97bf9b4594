# Runs "saplomu --autoplay 1 --no-pause" in a fresh folder: it ends with status 0, writes
# nothing on the user's stdout, and every win of its log loads into the calculator's
# import and scores there.
string(RANDOM LENGTH 12 suffix)
set(WORK ${WORK}_${suffix})
file(MAKE_DIRECTORY ${WORK})
# The calculator scores a two-player log with the special yaku, so the game plays with
# them too: 親の聴牌, 25000 points, kan dora, special yaku.
file(WRITE ${WORK}/saplomu.ini "1\r\n2\r\n1\r\n1\r\n")
execute_process(COMMAND ${SAPLOMU} --autoplay 1 --no-pause
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "saplomu --autoplay 1 --no-pause ended with ${rc}")
endif()
if(NOT out STREQUAL "")
    message(FATAL_ERROR "saplomu --autoplay wrote on stdout: ${out}")
endif()
file(GLOB logs ${WORK}/Saplomuアガリ.csv ${WORK}/watch/Saplomuアガリ.csv)
list(LENGTH logs found)
if(NOT found EQUAL 1)
    message(FATAL_ERROR "expected one win log, found: ${logs}")
endif()
execute_process(COMMAND ${CHECK} ${logs} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the win log does not load into the calculator")
endif()
file(REMOVE_RECURSE ${WORK})
