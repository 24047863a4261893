# Puts the engine library beside the executable without its debug information, which goes to
# libphp.so.debug beside it (found through the library's debug link, for crash reports).
# A cached library that setup.sh already stripped brings its own .debug file.
# Run with: cmake -DSRC=<cached libphp.so> -DDST=<build>/libphp.so -DOBJCOPY=<objcopy> -P this
execute_process(COMMAND readelf -S "${SRC}" OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
if(rc EQUAL 0 AND sections MATCHES "\\.debug_info" AND OBJCOPY)
  execute_process(COMMAND "${OBJCOPY}" --only-keep-debug "${SRC}" "${DST}.debug" COMMAND_ERROR_IS_FATAL ANY)
  get_filename_component(dir "${DST}" DIRECTORY)
  execute_process(COMMAND "${OBJCOPY}" --strip-debug --add-gnu-debuglink=libphp.so.debug "${SRC}" "${DST}.tmp"
                  WORKING_DIRECTORY "${dir}" COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${DST}.tmp" "${DST}")
else()
  file(COPY_FILE "${SRC}" "${DST}")
  if(EXISTS "${SRC}.debug")
    file(COPY_FILE "${SRC}.debug" "${DST}.debug")
  endif()
endif()
