# Runs two scenario scripts one after the other on one data folder, as two starts of the game.
# -DSIM=aloft-sim -DFIRST=script -DSECOND=script -DWORK=folder
file(REMOVE_RECURSE ${WORK})
foreach(script ${FIRST} ${SECOND})
  execute_process(COMMAND ${SIM} script ${script} --data-dir ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc})")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
