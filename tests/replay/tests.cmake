# Replays through the desktop game: a busy fight played through SDL's event queue is recorded
# with --record, then replayed headless by aloft-sim and in the window with --replay; both must
# reach the recorded hashes. Every build preset runs it, the sanitizer build included;
# scripts/replay-cross-build.sh replays one build's recording with another build.
if(TARGET aloft)
  set(ALOFT_REPLAY_ENV SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy)
  set(ALOFT_REPLAY_FILE ${CMAKE_CURRENT_BINARY_DIR}/busy_fight.replay)
  add_test(NAME replay/record
           COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_REPLAY_ENV}
                   $<TARGET_FILE:aloft> --fresh-data-dir --mute --hero 4 --opponent 2 --arena 7
                   --mode versus --difficulty hell --seed 5 --width 640 --height 360
                   --input-script ${CMAKE_CURRENT_LIST_DIR}/busy_fight.input
                   --record ${ALOFT_REPLAY_FILE})
  set_tests_properties(replay/record PROPERTIES TIMEOUT 300 FIXTURES_SETUP busy_replay)
  add_test(NAME replay/headless COMMAND aloft-sim replay ${ALOFT_REPLAY_FILE})
  add_test(NAME replay/window
           COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_REPLAY_ENV}
                   $<TARGET_FILE:aloft> --mute --fixed-step --width 640 --height 360
                   --replay ${ALOFT_REPLAY_FILE})
  set_tests_properties(replay/headless replay/window PROPERTIES TIMEOUT 300
                       FIXTURES_REQUIRED busy_replay PASS_REGULAR_EXPRESSION "replay matches")
endif()
