# What `cmake --install` puts where (prefix /usr/local unless told), and the
# Debian package that cpack makes of the same files.
include(GNUInstallDirs)

# The game goes where a system keeps its games (/usr/games,
# /usr/local/games), the authors' tool with the other commands (/usr/bin),
# on every user's PATH, root's included. The installed game finds its data
# relative to its own folder, so that a package, a staged install (DESTDIR)
# or a moved one works alike.
set(KESTOMAR_BIN_INSTALL_DIR games CACHE STRING "Where the game is installed, from the prefix")
set(KESTOMAR_TOOL_INSTALL_DIR ${CMAKE_INSTALL_BINDIR}
    CACHE STRING "Where kestomar-text is installed, from the prefix")
set(KESTOMAR_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kestomar)
file(RELATIVE_PATH _data_from_bin ${CMAKE_INSTALL_PREFIX}/${KESTOMAR_BIN_INSTALL_DIR}
     ${CMAKE_INSTALL_PREFIX}/${KESTOMAR_DATA_INSTALL_DIR})
target_compile_definitions(kestomar PRIVATE KESTOMAR_DATA_FROM_BIN="${_data_from_bin}")

install(TARGETS kestomar RUNTIME DESTINATION ${KESTOMAR_BIN_INSTALL_DIR})
if(TARGET kestomar-text)
  install(TARGETS kestomar-text RUNTIME DESTINATION ${KESTOMAR_TOOL_INSTALL_DIR})
endif()

# The menu entry: the game in a terminal, with the alef of the web
# edition's icons drawn at the theme's sizes (by the same drawing, from the
# screen font; python3 with fontTools and the FreeFont fonts).
install(FILES ${CMAKE_SOURCE_DIR}/cmake/kestomar.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
set(_icon_font /usr/share/fonts/truetype/freefont/FreeMonoBold.ttf)
# The system's python3 first: one of one's own on the PATH often lacks the
# distribution's modules.
find_program(KESTOMAR_ICON_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(KESTOMAR_ICON_PYTHON NAMES python3)
set(_icons ${CMAKE_BINARY_DIR}/icons)
if(KESTOMAR_ICON_PYTHON AND EXISTS ${_icon_font})
  execute_process(COMMAND ${KESTOMAR_ICON_PYTHON} -c "import fontTools"
                  RESULT_VARIABLE _no_font_tools OUTPUT_QUIET ERROR_QUIET)
endif()
if(KESTOMAR_ICON_PYTHON AND EXISTS ${_icon_font} AND _no_font_tools EQUAL 0)
  add_custom_command(OUTPUT ${_icons}/48x48/apps/kestomar.png
                     COMMAND ${KESTOMAR_ICON_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/draw_icons.py
                             ${CMAKE_SOURCE_DIR}/web ${_icons}
                     DEPENDS ${CMAKE_SOURCE_DIR}/cmake/draw_icons.py
                             ${CMAKE_SOURCE_DIR}/web/make_icons.py
                     COMMENT "Drawing the menu entry's icons" VERBATIM)
  add_custom_target(kestomar_icons ALL DEPENDS ${_icons}/48x48/apps/kestomar.png)
  install(DIRECTORY ${_icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
else()
  message(WARNING "No icon for the menu entry: it needs python3 with fontTools and "
                  "${_icon_font} (scripts/install-packages.sh game)")
endif()

# The screen files of both editions and the bundled passages.
file(GLOB _screen_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/scr*)
install(FILES ${_screen_files} DESTINATION ${KESTOMAR_DATA_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/TEXT DESTINATION ${KESTOMAR_DATA_INSTALL_DIR})

# Manual pages, with the version the build knows, compressed as a system
# keeps them (gzip -n: the same bytes from every build).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(_compressed)
foreach(_page kestomar.6 kestomar-text.1)
  configure_file(${CMAKE_SOURCE_DIR}/docs/man/${_page} ${CMAKE_BINARY_DIR}/man/${_page} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/${_page}.gz
                     COMMAND ${GZIP_PROGRAM} -9nf -k ${CMAKE_BINARY_DIR}/man/${_page}
                     DEPENDS ${CMAKE_BINARY_DIR}/man/${_page} VERBATIM)
  list(APPEND _compressed ${CMAKE_BINARY_DIR}/man/${_page}.gz)
  string(REGEX REPLACE ".*\\." "" _section ${_page})
  install(FILES ${CMAKE_BINARY_DIR}/man/${_page}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man${_section})
endforeach()
# The package's changelog, compressed the same way, and its copyright file.
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog
               @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.gz
                   COMMAND ${GZIP_PROGRAM} -9nf -k ${CMAKE_BINARY_DIR}/debian/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog VERBATIM)
list(APPEND _compressed ${CMAKE_BINARY_DIR}/debian/changelog.gz)
add_custom_target(kestomar_compressed_docs ALL DEPENDS ${_compressed})
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.gz ${CMAKE_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The documents for players and passage authors, laid out as in the
# source, so that every path the guides name (docs/examples/..., the notes
# on kestomar-text in tools/README.md) is there beside them. The
# developers' documents (performance, reliability, the web edition's
# build) are not installed.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/tools/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/tools)
install(FILES ${CMAKE_SOURCE_DIR}/docs/authoring.md ${CMAKE_SOURCE_DIR}/docs/authoring.he.md
              ${CMAKE_SOURCE_DIR}/docs/teaching.md ${CMAKE_SOURCE_DIR}/docs/teaching.he.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/examples DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# cpack -G DEB: kestomar_<version>_<arch>.deb, its dependencies read from
# the shared libraries the programs link (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_PACKAGE_NAME kestomar)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "kestomar developers <kestomar@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hebrew passage word-guessing game for the text terminal")
# Lines of the description within 80 columns, as the package tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A passage is shown with its words masked; the players uncover them by\n"
    "typing guesses on the game's own Hebrew keyboard layout, alone, in pairs\n"
    "or against the computer. Comes with kestomar-text, the tool for writing\n"
    "passages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Education rather than games: the package holds the authors' tool in /usr/bin too.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The speaker loads SDL2 only when a tone first sounds; without it the game is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libsdl2-2.0-0)
set(CPACK_STRIP_FILES ON)
include(CPack)
