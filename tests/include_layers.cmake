# Fails when a file of the program includes a header of a folder above its
# own. The folders, from the top down: shell, screens, game, passages,
# console; a file may include its own folder and the folders below it.
# terminal (the terminal's device and its pieces) stands below shell and
# above console alone: it may include console, and only shell includes it.
# tools and web stand beside shell: they may include the folders of the
# game below it but not the terminal, and no folder of the game includes
# them; web, the page's edition, starts the game through shell and
# shares the authoring pieces of tools.
# Run as: cmake -DSOURCE_DIR=<the source tree> -P include_layers.cmake
# What each folder may include, besides its own.
set(below_shell screens game passages console)
set(allowed_shell ${below_shell} terminal)
set(allowed_screens game passages console)
set(allowed_game passages console)
set(allowed_passages console)
set(allowed_console "")
set(allowed_terminal console)
set(allowed_tools ${below_shell})
set(allowed_web ${below_shell} shell tools)
set(folders shell screens game passages console terminal tools web)
set(upward "")
foreach(layer IN LISTS folders)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  if(NOT files)
    message(FATAL_ERROR "no sources in ${SOURCE_DIR}/${layer}: nothing would be checked")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^\"/]+)/" folder "${line}")
      set(included "${CMAKE_MATCH_1}")
      list(FIND folders "${included}" known)
      list(FIND allowed_${layer} "${included}" allowed)
      if(known GREATER_EQUAL 0 AND NOT included STREQUAL layer AND allowed LESS 0)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        list(APPEND upward "${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(upward)
  list(JOIN upward "\n  " listing)
  message(FATAL_ERROR "includes that run upward (shell > screens > game > passages > console, shell > terminal > console, tools and web beside shell):\n  ${listing}")
endif()
