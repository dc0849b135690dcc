# A slice of the soak: a few headless fights with the player bot over different pairings,
# arenas, difficulties and styles, each checked for crashes, NaNs, fighters outside the arena,
# stalls and growing memory. The whole soak is `make soak` (scripts/soak.sh).
add_test(NAME soak/slice COMMAND aloft-sim soak --fights 16 --slice --jobs 4 --max-seconds 400)
set_tests_properties(soak/slice PROPERTIES TIMEOUT 120)
