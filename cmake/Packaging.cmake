# SPDX-License-Identifier: MIT
# What an install puts beside the program. On Linux that is the manual page (the program, desktop
# entry, metainfo and icons are installed by app/ and assets/); the Debian package is built from
# debian/, which adds the documents a distribution asks for. In the Windows build `cpack` in the
# build directory makes the NSIS installer (cmake/WindowsInstaller.cmake).

include(GNUInstallDirs)

if(WIN32)
    set(CPACK_PACKAGE_NAME morrowmark)
    set(CPACK_PACKAGE_VENDOR "The Morrowmark developers")
    set(CPACK_PACKAGE_CONTACT "The Morrowmark developers <morrowmark@example.com>")
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
    set(CPACK_STRIP_FILES ON)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
    include(CPack)
else()
    # Installed as it is; a distribution's packaging compresses it.
    configure_file(${PROJECT_SOURCE_DIR}/docs/morrowmark.1.in
        ${PROJECT_BINARY_DIR}/packaging/morrowmark.1 @ONLY)
    install(FILES ${PROJECT_BINARY_DIR}/packaging/morrowmark.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
