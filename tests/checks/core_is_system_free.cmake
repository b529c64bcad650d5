# Fails when a source below FOLDER includes an operating-system header or reads a /proc path.
# Core asks the platform services (src/platform/<system>/) for all of that, so that another system
# only adds its own platform folder.
#   cmake -DFOLDER=<folder> -P core_is_system_free.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "no folder to check: '${FOLDER}'")
endif()

set(system_headers
    "unistd\\.h" "fcntl\\.h" "sys/[^>\"]+" "windows\\.h" "pwd\\.h" "grp\\.h" "dirent\\.h"
    "signal\\.h" "csignal" "poll\\.h" "dlfcn\\.h" "spawn\\.h" "pthread\\.h" "termios\\.h"
    "io\\.h" "direct\\.h" "winsock2?\\.h" "shlobj\\.h" "shellapi\\.h")
list(JOIN system_headers "|" alternatives)
set(include_pattern "#[ \t]*include[ \t]*[<\"](${alternatives})[>\"]")

file(GLOB_RECURSE sources "${FOLDER}/*.h" "${FOLDER}/*.hpp" "${FOLDER}/*.cpp" "${FOLDER}/*.inl")
set(report "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines)
  foreach(line IN LISTS lines)
    string(TOLOWER "${line}" lowered)
    if(lowered MATCHES "${include_pattern}" OR line MATCHES "\"/proc/")
      file(RELATIVE_PATH shown "${FOLDER}" "${source}")
      string(STRIP "${line}" line)
      string(APPEND report "  ${shown}: ${line}\n")
    endif()
  endforeach()
endforeach()

if(report)
  message(FATAL_ERROR "operating-system code in ${FOLDER}; move it behind a platform service:\n"
                      "${report}")
endif()
