# Runs the wasm build's checks under node; says "SKIPPED:" (the test's skip mark) when the wasm build has
# not made them.
if(NOT EXISTS ${CHECKS})
  message("SKIPPED: no ${CHECKS} (cmake --preset wasm && cmake --build --preset wasm)")
  return()
endif()
# Node's own fetch would make the module load its wasm file as a URL; the file is read from disk instead.
execute_process(COMMAND ${NODE} --no-experimental-fetch ${CHECKS} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "web checks failed (${result})")
endif()
