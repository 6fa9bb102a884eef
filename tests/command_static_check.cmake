# The command is linked statically: it loads no shared library at all, so it starts like a bare
# process, and no module's C++ objects can ever meet its own copy of the C++ runtime.
#   cmake -DCOMMAND=<path> -P command_static_check.cmake
execute_process(COMMAND readelf --program-headers --wide ${COMMAND}
                OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${COMMAND}")
endif()
if(headers MATCHES "INTERP|DYNAMIC")
  message(FATAL_ERROR "${COMMAND} is linked dynamically:\n${headers}")
endif()
