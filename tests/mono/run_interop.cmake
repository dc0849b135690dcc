# One interop check: a writer makes a save file from a values file and a reader compares what it
# reads with the same values. DIRECTION ours_to_dotnet: save_interop_tool writes, the .NET peer
# reads; any other direction: the peer writes, save_interop_tool reads.

if(NOT MISSING AND (NOT EXISTS "${MONO}" OR NOT EXISTS "${PEER}"))
  set(MISSING "${MONO} or ${PEER} is gone since configuring")
endif()
if(MISSING)
  if("$ENV{CI}" MATCHES "^(1|[Tt][Rr][Uu][Ee]|[Yy][Ee][Ss])$")
    message(FATAL_ERROR "CI=true, but the .NET peer is not available: ${MISSING}")
  endif()
  message("SKIPPED: the .NET peer is not available: ${MISSING}")
  return()
endif()

file(REMOVE ${WORK})
if(DIRECTION STREQUAL "ours_to_dotnet")
  set(writer ${TOOL} encode ${CASE} ${WORK})
  set(reader ${MONO} ${PEER} check ${WORK} ${CASE})
else()
  set(writer ${MONO} ${PEER} write ${CASE} ${WORK})
  set(reader ${TOOL} check ${WORK} ${CASE})
endif()

execute_process(COMMAND ${writer} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writer failed (${rc}): ${writer}")
endif()
execute_process(COMMAND ${reader} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "reader failed (${rc}): ${reader}")
endif()
