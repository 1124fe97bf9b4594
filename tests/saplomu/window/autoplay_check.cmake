# Runs "saplomu --autoplay 1 --no-pause" in a fresh folder, then checks its win log (in
# the watch folder) against the payments it printed.
string(RANDOM LENGTH 12 suffix)
set(WORK ${WORK}_${suffix})
file(MAKE_DIRECTORY ${WORK})
# The calculator scores a two-player log with the special yaku, so the game plays with
# them too: 親の聴牌, 25000 points, kan dora, special yaku.
file(WRITE ${WORK}/saplomu.ini "1\r\n2\r\n1\r\n1\r\n")
execute_process(COMMAND ${SAPLOMU} --autoplay 1 --no-pause
    WORKING_DIRECTORY ${WORK}
    OUTPUT_FILE ${WORK}/paid.txt
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "saplomu --autoplay 1 --no-pause ended with ${rc}")
endif()
# A watched game keeps its log apart from the player's.
if(EXISTS ${WORK}/Saplomuアガリ.csv)
    message(FATAL_ERROR "watch mode wrote the player's own win log")
endif()
execute_process(COMMAND ${CHECK} ${WORK}/watch/Saplomuアガリ.csv ${WORK}/paid.txt RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the win log does not match what was paid")
endif()
file(REMOVE_RECURSE ${WORK})
