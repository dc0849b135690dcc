# Runs two scenario scripts one after the other on one data folder, as two starts of the game.
# -DSIM=aloft-sim -DFIRST=script -DSECOND=script -DWORK=folder
# The save file lies beside the data folder, named after it ("<folder>Data.dat"): it goes too,
# or a run would start from the last one's wallet.
file(REMOVE_RECURSE ${WORK} ${WORK}Data.dat)
foreach(script ${FIRST} ${SECOND})
  execute_process(COMMAND ${SIM} script ${script} --data-dir ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${script} failed (${rc})")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK} ${WORK}Data.dat)
