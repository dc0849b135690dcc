# Achievement claims across a restart of the game: the first run wins versus fights until a
# tier can be claimed and claims it; the second, on the same data folder, finds it claimed and
# cannot have it paid again. Included by tests/CMakeLists.txt.
add_test(NAME achievements/claim_survives_restart
         COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:aloft-sim>
                 -DFIRST=${CMAKE_CURRENT_LIST_DIR}/win_until_claimable.scn
                 -DSECOND=${CMAKE_CURRENT_LIST_DIR}/after_restart.scn
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/achievements-restart
                 -P ${CMAKE_CURRENT_LIST_DIR}/run_restart.cmake)
set_tests_properties(achievements/claim_survives_restart PROPERTIES TIMEOUT 300)
