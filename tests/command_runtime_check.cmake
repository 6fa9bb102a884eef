# The command carries its own copy of the C++ runtime. A module it loads (the event loop's, to
# post a signal) brings the shared runtime; the two must never meet, so the command must not
# need the shared runtime itself nor export any runtime symbol a module could bind to.
#   cmake -DCOMMAND=<path> -P command_runtime_check.cmake
execute_process(COMMAND readelf -d --wide ${COMMAND} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${COMMAND}")
endif()
string(REGEX MATCHALL "Shared library: \\[[^]]*\\]" needed "${dynamic}")
foreach(library ${needed})
  if(library MATCHES "libstdc\\+\\+|libgcc_s")
    message(FATAL_ERROR "${COMMAND} needs the shared C++ runtime: ${library}")
  endif()
endforeach()

execute_process(COMMAND nm -D --defined-only ${COMMAND} OUTPUT_VARIABLE exported)
string(REGEX MATCHALL "[^\n ]*(_ZNS|_ZNKS|_ZSt|_ZTIS|_ZTSS|_ZTVS|__cxa_|__gxx_personality|_Unwind_)[^\n]*"
       runtime "${exported}")
if(runtime)
  message(FATAL_ERROR "${COMMAND} exports C++ runtime symbols: ${runtime}")
endif()
