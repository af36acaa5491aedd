# SPDX-License-Identifier: MIT
# The Windows program and its installer come out the same, byte for byte, from the same sources,
# whatever folder they are built in and whenever. What the tools would otherwise put in:
# - the folders, through __FILE__ in Qt's macros and in any debug information: the source
#   folder becomes /morrowmark and the build folder /morrowmark-build (the build folder's map is
#   given last, so it wins where the build folder lies inside the source folder);
# - the time: the linker's PE time stamp and the time rcc gives each resource file follow
#   SOURCE_DATE_EPOCH, which tools/windows-installer and CI take from the last commit;
# - the times of the installed files, which NSIS keeps unless told not to
#   (cmake/WindowsInstaller.cmake).
include_guard(GLOBAL)

add_compile_options(
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=/morrowmark
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=/morrowmark-build)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    message(STATUS "Times in the program and installer: SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH}")
else()
    message(STATUS "Times in the program and installer: the build's, as SOURCE_DATE_EPOCH is not set")
endif()
