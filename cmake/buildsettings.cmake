# Fixed strings of the build, shared by the host and the packer. Change them for your own
# distribution; a packed application only runs on a host built with the same values.
set(QUORVALE_LAUNCHER_PREFIX "qvLnch" CACHE STRING "Digest prefix of the launcher entry (6 characters)")
set(QUORVALE_MODULES_PREFIX "qvMods" CACHE STRING "Digest prefix of the module list (6 characters)")
set(QUORVALE_CONFIG_PREFIX "qvIni" CACHE STRING "Digest prefix of the configuration entry (5 characters)")
set(QUORVALE_LAUNCHER_KEY
  "whFrGHOvIO7iWo1eJqfIscpTJXgPHLZWAYEKjCvWseHdSKmqTDyRjK6Cx4fZAJ8pIoPplufBFFhQERTejQw8rSd8qfF1t8DcWAi3"
  CACHE STRING "Launcher scrambling key (100 letters and digits)")
set(QUORVALE_B64_ENCODE_GATE "qvEnc64" CACHE STRING "Gate string of b64_encode (7 characters)")
set(QUORVALE_B64_DECODE_GATE "qvDec64!" CACHE STRING "Gate string of b64_decode (8 characters)")
set(QUORVALE_INCLUDE_GATE "73519" CACHE STRING "Gate number of include_get")

foreach(pair "LAUNCHER_PREFIX;6" "MODULES_PREFIX;6" "CONFIG_PREFIX;5" "LAUNCHER_KEY;100"
             "B64_ENCODE_GATE;7" "B64_DECODE_GATE;8")
  list(GET pair 0 name)
  list(GET pair 1 len)
  string(LENGTH "${QUORVALE_${name}}" actual)
  if(NOT actual EQUAL len)
    message(FATAL_ERROR "QUORVALE_${name} must have ${len} characters, has ${actual}")
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/buildsettings.h.in ${CMAKE_BINARY_DIR}/generated/buildsettings.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/buildsettings.php.in ${CMAKE_BINARY_DIR}/generated/buildsettings.php @ONLY)
