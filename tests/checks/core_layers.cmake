# Fails when a source in one of core's folders includes a folder above it in the order below, or
# when a folder is in no place of the order. Dependencies point downwards: a folder uses the
# folders below it and its own, never one above it nor a peer on its own level.
#   cmake -DFOLDER=<core folder> -P core_layers.cmake
cmake_policy(VERSION 3.20)
if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "no folder to check: '${FOLDER}'")
endif()
get_filename_component(FOLDER "${FOLDER}" ABSOLUTE)

# Lowest first; folders on one level are peers. docs/architecture.md shows the same order.
set(levels
    "system"                # the system's primitives: memory pages, files, processes, signals
    "graphics"              # pixels, rectangles, regions, blends
    "platform"              # the services a front end gives the saver (they hand over pictures)
    "text pictures"         # captions, decoders
    "package"               # the package format, extraction, translation
    "settings events"       # the settings model and store; what the running saver reports
    "slideshow transitions" # composing the slides, the transition engine and its effects
    "windows"               # the auxiliary windows' models
    "app"                   # TSSWindow and its collaborators, the run mode
    "config"                # the configuration dialog's rules and preview
    "frontend")             # what every front end shares: placement, handlers, event boundary

set(level_index 0)
foreach(level IN LISTS levels)
  string(REPLACE " " ";" peers "${level}")
  foreach(peer IN LISTS peers)
    set(level_of_${peer} ${level_index})
  endforeach()
  math(EXPR level_index "${level_index} + 1")
endforeach()

file(GLOB folders LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
set(report "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY "${FOLDER}/${folder}")
    continue()
  endif()
  if(NOT DEFINED level_of_${folder})
    string(APPEND report "  ${folder}/: in no level; add it to the order in ${CMAKE_CURRENT_LIST_FILE}\n")
    continue()
  endif()
  set(own_level ${level_of_${folder}})
  file(GLOB_RECURSE sources "${FOLDER}/${folder}/*.h" "${FOLDER}/${folder}/*.cpp"
       "${FOLDER}/${folder}/*.inl")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"core/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
      string(REGEX REPLACE "^core/([^/]+)/.*" "\\1" included_folder "${included}")
      if(included_folder STREQUAL folder)
        continue()
      endif()
      file(RELATIVE_PATH shown "${FOLDER}" "${source}")
      if(NOT DEFINED level_of_${included_folder})
        string(APPEND report "  ${shown}: ${included} is in no level\n")
      elseif(NOT level_of_${included_folder} LESS own_level)
        string(APPEND report "  ${shown}: ${included} (${folder}/ may use only lower folders)\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(report)
  message(FATAL_ERROR "core's layers broken in ${FOLDER}:\n${report}")
endif()
