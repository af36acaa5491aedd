# SPDX-License-Identifier: MIT
# `cpack` in a build directory makes the Debian package: the program, its desktop entry,
# metainfo, icons, manual page and documents under /usr, with the libraries it links found by
# dpkg-shlibdeps. In the Windows build it makes the NSIS installer instead (cmake/WindowsInstaller.cmake).

include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME morrowmark)
set(CPACK_PACKAGE_VENDOR "The Morrowmark developers")
set(CPACK_PACKAGE_CONTACT "The Morrowmark developers <morrowmark@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Kept in short lines: each becomes one line of the package's long description.
set(CPACK_PACKAGE_DESCRIPTION [[
Morrowmark asks a few light-hearted questions about your birthday, your
health, your habits and your temper, and from the answers works out the
day you will die. It then counts down the time you have left and can
print your deathday. It is meant for fun: the prediction is not medical
advice.]])
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME morrowmark)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Neither a system utility nor, with its program in /usr/bin rather than /usr/games, a game.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://morrowmark.example.com/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows ask for Liberation Sans and Liberation Serif by family name at run time, and libcups
# is opened at the first print, so neither comes in through a linked library.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libcups2 (>= 2.4)")
# Without the Wayland plugin Qt falls back to X11 through Xwayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Printing goes to the default printer through a CUPS server, which need not be on this machine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian keeps a package's documents under its own name, not the project's: the licences in
# the machine-readable copyright file, the releases as a compressed Debian changelog (the
# package is native, so changelog.gz), and the manual page compressed in man1.
if(NOT WIN32)
    set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/morrowmark)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/assets/LICENSES.md
        ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${doc_dir})

    configure_file(${PROJECT_SOURCE_DIR}/docs/morrowmark.1.in
        ${PROJECT_BINARY_DIR}/packaging/morrowmark.1 @ONLY)
    # gzip -n leaves the name and time out, so the same sources give the same package.
    set(compressed "")
    foreach(pair IN ITEMS "${PROJECT_SOURCE_DIR}/CHANGELOG|changelog.gz"
                          "${PROJECT_BINARY_DIR}/packaging/morrowmark.1|morrowmark.1.gz")
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 source)
        list(GET pair 1 name)
        set(output ${PROJECT_BINARY_DIR}/packaging/${name})
        add_custom_command(OUTPUT ${output}
            COMMAND gzip -9 -n -c ${source} > ${output}
            DEPENDS ${source}
            COMMENT "Compressing ${name}")
        list(APPEND compressed ${output})
    endforeach()
    add_custom_target(morrowmark_package_documents ALL DEPENDS ${compressed})
    install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${doc_dir})
    install(FILES ${PROJECT_BINARY_DIR}/packaging/morrowmark.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
else()
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()

include(CPack)
