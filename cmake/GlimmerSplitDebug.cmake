# The programs a user gets are stripped; what a debugger needs of them is kept beside each in
# NAME.debug, which the stripped program names (a GNU debug link), so gdb finds it there. Only a
# build with debug information has any to keep; a Debug build stays as it is.
function(glimmer_split_debug_information target)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR NOT CMAKE_OBJCOPY OR NOT CMAKE_STRIP)
    return()
  endif()
  set(program $<TARGET_FILE:${target}>)
  add_custom_command(
    TARGET ${target}
    POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${program} ${program}.debug
    COMMAND ${CMAKE_STRIP} --strip-all ${program}
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${program}.debug ${program}
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    COMMENT "Keeping the debug information of ${target} apart and stripping it"
    VERBATIM)
endfunction()
