# What `cmake --install` puts where (prefix /usr/local unless told), and the
# Debian package that cpack makes of the same files.
include(GNUInstallDirs)

# The programs go where a system keeps its games (/usr/games,
# /usr/local/games). The installed game finds its data relative to its own
# folder, so that a package, a staged install (DESTDIR) or a moved one
# works alike.
set(KESTOMAR_BIN_INSTALL_DIR games CACHE STRING "Where the programs are installed, from the prefix")
set(KESTOMAR_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kestomar)
file(RELATIVE_PATH _data_from_bin ${CMAKE_INSTALL_PREFIX}/${KESTOMAR_BIN_INSTALL_DIR}
     ${CMAKE_INSTALL_PREFIX}/${KESTOMAR_DATA_INSTALL_DIR})
target_compile_definitions(kestomar PRIVATE KESTOMAR_DATA_FROM_BIN="${_data_from_bin}")

install(TARGETS kestomar RUNTIME DESTINATION ${KESTOMAR_BIN_INSTALL_DIR})
if(TARGET kestomar-text)
  install(TARGETS kestomar-text RUNTIME DESTINATION ${KESTOMAR_BIN_INSTALL_DIR})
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

# The documents, for players and for passage authors.
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/tools/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME kestomar-text.md)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}
        PATTERN man EXCLUDE)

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
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The speaker loads SDL2 only when a tone first sounds; without it the game is silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libsdl2-2.0-0)
set(CPACK_STRIP_FILES ON)
include(CPack)
