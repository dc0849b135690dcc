# The desktop game, run with SDL's offscreen video driver and software renderer: screenshots of
# the fight must show both fighters and the HUD, and a short fight played through the real
# input path (events pushed into SDL's queue) must do what the keys and touches asked.
if(TARGET aloft)
  add_executable(aloft_screenshot_check ${CMAKE_CURRENT_LIST_DIR}/screenshot_check.cpp)
  aloft_link(aloft_screenshot_check)

  set(ALOFT_DESKTOP_ENV SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy)
  set(ALOFT_SHOTS ${CMAKE_CURRENT_BINARY_DIR}/desktop-shots)
  file(MAKE_DIRECTORY ${ALOFT_SHOTS})

  # name | hero | opponent | arena
  set(ALOFT_SCREENSHOT_CASES
      "forest|1|3|0"
      "lava|2|4|3"
      "city|3|1|8")
  foreach(case ${ALOFT_SCREENSHOT_CASES})
    string(REPLACE "|" ";" parts ${case})
    list(GET parts 0 name)
    list(GET parts 1 hero)
    list(GET parts 2 opponent)
    list(GET parts 3 arena)
    set(shot ${ALOFT_SHOTS}/${name}.png)
    add_test(NAME desktop/screenshot/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute --hero ${hero}
                     --opponent ${opponent} --arena ${arena} --mode versus
                     --screenshot ${shot} --frames 150)
    set_tests_properties(desktop/screenshot/${name} PROPERTIES TIMEOUT 120
                         FIXTURES_SETUP desktop_shot_${name})
    add_test(NAME desktop/screenshot/${name}/check COMMAND aloft_screenshot_check ${shot})
    set_tests_properties(desktop/screenshot/${name}/check PROPERTIES TIMEOUT 60
                         FIXTURES_REQUIRED desktop_shot_${name})
  endforeach()

  # The command line takes only heroes the roster holds, and says which ones it does (a dot
  # stands for the message's semicolon, which would split the list).
  set(ALOFT_REFUSED_HEROES
      "hero_41|--hero|41|the roster has no hero 41. the roster holds heroes 1-40"
      "hero_0|--hero|0|hero 0 means no hero. the roster holds heroes 1-40"
      "opponent_41|--opponent|41|the roster has no hero 41. the roster holds heroes 1-40")
  foreach(case ${ALOFT_REFUSED_HEROES})
    string(REPLACE "|" ";" parts ${case})
    list(GET parts 0 name)
    list(GET parts 1 option)
    list(GET parts 2 index)
    list(GET parts 3 message)
    add_test(NAME desktop/refused/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute ${option} ${index} --frames 1)
    set_tests_properties(desktop/refused/${name} PROPERTIES TIMEOUT 60
                         PASS_REGULAR_EXPRESSION "aloft: ${option} ${index}: ${message}")
  endforeach()

  file(GLOB ALOFT_DESKTOP_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.input)
  foreach(script ${ALOFT_DESKTOP_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME desktop/input/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute --no-adverts --hero 1
                     --opponent 3 --arena 0 --mode practice --input-script ${script})
    set_tests_properties(desktop/input/${name} PROPERTIES TIMEOUT 180)
  endforeach()

  # The UI toolkit's demo scene, driven by the mouse and the keys.
  file(GLOB ALOFT_UI_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/ui/*.input)
  foreach(script ${ALOFT_UI_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME desktop/ui/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute --scene ${name}
                     --input-script ${script}
             WORKING_DIRECTORY ${ALOFT_SHOTS})
    set_tests_properties(desktop/ui/${name} PROPERTIES TIMEOUT 180)
  endforeach()

  # Launches as a player makes them: no fight flags, the game flows from its first scene (with
  # adverts off: the stand-in advert before a fight has a test of its own).
  file(GLOB ALOFT_LAUNCH_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/launch/*.input)
  foreach(script ${ALOFT_LAUNCH_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME desktop/launch/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute --no-adverts --fixed-step
                     --input-script ${script})
    set_tests_properties(desktop/launch/${name} PROPERTIES TIMEOUT 180)
  endforeach()

  # The economy in the menu with the desktop's stand-in adverts: played with the mouse from the
  # menu scene (the first run's tutorial is skipped by the script).
  file(GLOB ALOFT_ECONOMY_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/economy/*.input)
  foreach(script ${ALOFT_ECONOMY_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME desktop/economy/${name}
             COMMAND ${CMAKE_COMMAND} -E env ${ALOFT_DESKTOP_ENV}
                     $<TARGET_FILE:aloft> --fresh-data-dir --mute --fixed-step --scene menu
                     --input-script ${script})
    set_tests_properties(desktop/economy/${name} PROPERTIES TIMEOUT 180)
  endforeach()

  # Full screen in a real X window without a window manager (needs Xvfb and xwininfo).
  find_program(ALOFT_XVFB_RUN xvfb-run)
  find_program(ALOFT_XWININFO xwininfo)
  if(ALOFT_XVFB_RUN AND ALOFT_XWININFO)
    add_test(NAME desktop/x11/fullscreen
             COMMAND ${CMAKE_CURRENT_LIST_DIR}/x11/fullscreen.sh $<TARGET_FILE:aloft>)
    set_tests_properties(desktop/x11/fullscreen PROPERTIES TIMEOUT 120)
  endif()
endif()
