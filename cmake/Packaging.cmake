# `cpack` in a build directory makes the Debian package: the program, its desktop entry,
# metainfo and icons under /usr, with the libraries it links found by dpkg-shlibdeps.

include(GNUInstallDirs)

set(CPACK_GENERATOR DEB)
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
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME morrowmark)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are asked for by family name at run time, so no linked library pulls them in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian keeps a package's documents under its own name, not the project's.
if(NOT WIN32)
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/assets/LICENSES.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/morrowmark)
endif()

include(CPack)
