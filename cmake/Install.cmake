# Where `cmake --install` puts Quorvel (programs, manual page, menu entry, icons, the copyright
# file), and the Debian package that cpack makes of the same tree.
include(GNUInstallDirs)

set(QUORVEL_RESOURCES ${PROJECT_SOURCE_DIR}/resources)
set(QUORVEL_ICON_SIZES 16 22 24 32 48 64 128 256)

install(TARGETS quorvel-find RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Debian keeps manual pages gzipped; -n leaves out the name and time so that builds repeat.
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/quorvel-find.1.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${QUORVEL_RESOURCES}/quorvel-find.1 quorvel-find.1
    COMMAND gzip -9nf quorvel-find.1
    DEPENDS ${QUORVEL_RESOURCES}/quorvel-find.1
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
add_custom_target(quorvel_manpage ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quorvel-find.1.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quorvel-find.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The copyright file Debian packages carry, covering the program and the word list (whose licence
# asks that its notice go with every copy), made from LICENSE and the word list's notice.
add_custom_command(
    OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/copyright
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/copyright
            -P ${PROJECT_SOURCE_DIR}/cmake/make_copyright.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE ${QUORVEL_RESOURCES}/engwords-COPYRIGHT.txt
            ${QUORVEL_RESOURCES}/wordnet-LICENSE.txt ${QUORVEL_RESOURCES}/sphinxbase-LICENSE.txt
            ${PROJECT_SOURCE_DIR}/cmake/make_copyright.cmake
    VERBATIM)
add_custom_target(quorvel_copyright ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/copyright)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvel)

# The menu entry, the software-centre description and the icon belong to the window: without it
# they would offer a program that is not there.
if(TARGET quorvel)
    install(TARGETS quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${QUORVEL_RESOURCES}/quorvel.desktop
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${QUORVEL_RESOURCES}/io.github.quorvel.Quorvel.metainfo.xml
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    foreach(size IN LISTS QUORVEL_ICON_SIZES)
        install(FILES ${QUORVEL_RESOURCES}/icons/quorvel-${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME quorvel.png)
    endforeach()
    install(FILES ${QUORVEL_RESOURCES}/icons/quorvel.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# --- The Debian package --------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "anagram finder and word search for word games")
# Debian shows the long description as it stands, so its lines are kept short.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Quorvel carries an English word list of over 61,000 words. It lists every"
    "word that can be spelled from a pool of letters, grouped by length, as you"
    "type; it finds the words that fit a pattern in which a question mark stands"
    "for any one letter, or that end with, contain or begin with a fragment; and"
    "it exchanges its word list with the clipboard."
    "quorvel-find runs the same searches from a shell.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quorvel developers")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps adds every library the programs link, with its least version: the Qt libraries
# among them (on Debian 12 libqt6gui6 also carries the X11 platform plugin, xcb). What no library
# lookup can find is named here: the fonts that match the layout's Arial and Courier New.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET quorvel)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
endif()
# Definitions need WordNet's data, the ranking of answers (--best) the English language model;
# everything else works without them. sphinxbase is linked in from its static archive, so it is
# no dependency.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wordnet-base, pocketsphinx-en-us")

include(CPack)
