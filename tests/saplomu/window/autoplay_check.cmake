# Runs "saplomu --autoplay 1 --no-pause" in a fresh folder: it ends with status 0, writes
# nothing on the user's stdout, keeps its log apart from the player's (in the watch
# folder), and every win of that log loads into the calculator's import and scores there.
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
# A watched game keeps its log apart from the player's.
if(EXISTS ${WORK}/Saplomuアガリ.csv)
    message(FATAL_ERROR "watch mode wrote the player's own win log")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/watch/Saplomuアガリ.csv RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the win log does not load into the calculator")
endif()
file(REMOVE_RECURSE ${WORK})
