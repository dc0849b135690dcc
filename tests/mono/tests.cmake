# Save file interoperability with a .NET BinaryFormatter (Mono as the peer): our files must
# deserialize there, and files it writes must decode here. Included by tests/CMakeLists.txt.
#
# The peer is compiled with mcs at configure time, in three shapes of GamaData: auto-properties
# as the game has them, all plain fields, and members in another order. Without Mono the tests
# skip, except under CI=true, where they fail.

set(ALOFT_INTEROP_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ALOFT_PEER_SOURCE ${ALOFT_INTEROP_DIR}/gamadata_peer.cs)
set(ALOFT_PEER_DIR ${CMAKE_CURRENT_BINARY_DIR}/mono)

# The driver: the codec, the file IO and the text form only, so it builds without the rest of
# the engine.
file(GLOB ALOFT_INTEROP_CODEC_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/state/nrbf/*.cpp)
add_executable(save_interop_tool
  ${ALOFT_INTEROP_DIR}/save_interop_tool.cpp
  ${ALOFT_INTEROP_DIR}/GamaDataText.cpp
  ${PROJECT_SOURCE_DIR}/src/state/SaveFile.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/services/AtomicFile.cpp
  ${ALOFT_INTEROP_CODEC_SOURCES})
target_include_directories(save_interop_tool PRIVATE ${PROJECT_SOURCE_DIR}/src ${ALOFT_INTEROP_DIR})

find_program(ALOFT_MCS mcs)
find_program(ALOFT_MONO mono)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ALOFT_PEER_SOURCE})

set(ALOFT_PEER_VARIANTS properties fields shuffled)
set(ALOFT_PEER_DEFINE_properties "")
set(ALOFT_PEER_DEFINE_fields "-define:PLAIN_FIELDS")
set(ALOFT_PEER_DEFINE_shuffled "-define:SHUFFLED")
set(ALOFT_PEER_MISSING "")
if(NOT ALOFT_MCS OR NOT ALOFT_MONO)
  set(ALOFT_PEER_MISSING "mono or mcs not found (Debian: mono-mcs mono-runtime)")
else()
  file(MAKE_DIRECTORY ${ALOFT_PEER_DIR})
  foreach(variant ${ALOFT_PEER_VARIANTS})
    set(exe ${ALOFT_PEER_DIR}/gamadata_peer_${variant}.exe)
    execute_process(
      COMMAND ${ALOFT_MCS} -nologo -warnaserror+ ${ALOFT_PEER_DEFINE_${variant}} -out:${exe}
              ${ALOFT_PEER_SOURCE}
      RESULT_VARIABLE rc OUTPUT_VARIABLE log ERROR_VARIABLE log)
    if(NOT rc EQUAL 0)
      string(REGEX REPLACE "[;\n]+" " " log "${log}")  # it travels as one -D argument
      set(ALOFT_PEER_MISSING "mcs could not build the ${variant} peer: ${log}")
      break()
    endif()
    set(ALOFT_PEER_${variant} ${exe})
  endforeach()
endif()
if(ALOFT_PEER_MISSING)
  message(STATUS "Save file interop tests: ${ALOFT_PEER_MISSING}")
endif()

# interop/<direction>/<case>: writer then reader, via run_interop.cmake.
function(aloft_interop_test direction variant case)
  set(name interop/${direction}/${case})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/interop/${direction}-${case}.dat)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND}
             -DDIRECTION=${direction} -DTOOL=$<TARGET_FILE:save_interop_tool>
             -DMONO=${ALOFT_MONO} -DPEER=${ALOFT_PEER_${variant}}
             -DMISSING=${ALOFT_PEER_MISSING}
             -DCASE=${ALOFT_INTEROP_DIR}/cases/${case}.txt -DWORK=${work}
             -P ${ALOFT_INTEROP_DIR}/run_interop.cmake)
  set_tests_properties(${name} PROPERTIES TIMEOUT 120 SKIP_REGULAR_EXPRESSION "SKIPPED:")
endfunction()

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/interop)
file(GLOB ALOFT_INTEROP_CASES CONFIGURE_DEPENDS ${ALOFT_INTEROP_DIR}/cases/*.txt)
foreach(case_file ${ALOFT_INTEROP_CASES})
  get_filename_component(case ${case_file} NAME_WE)
  aloft_interop_test(ours_to_dotnet properties ${case})
  aloft_interop_test(dotnet_to_ours properties ${case})
  aloft_interop_test(dotnet_fields_to_ours fields ${case})
  aloft_interop_test(dotnet_shuffled_to_ours shuffled ${case})
endforeach()
