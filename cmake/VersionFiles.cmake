# SPDX-License-Identifier: MIT
# The version is written once, in the top project() line. The files that repeat it, the engine's
# app_info.h and the two Windows resource files, are made from their .in templates here, for the
# program's build and for the Windows test project in tests/wine, which reads the same line.

# The version in the project() line of the top CMakeLists.txt under ROOT, into OUT_VAR.
function(morrowmark_read_version root out_var)
    file(STRINGS "${root}/CMakeLists.txt" line REGEX "^project\\(Morrowmark VERSION ")
    if(NOT line MATCHES "VERSION ([0-9]+\\.[0-9]+\\.[0-9]+)")
        message(FATAL_ERROR "no project(Morrowmark VERSION x.y.z) line in ${root}/CMakeLists.txt")
    endif()
    set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# VALUE as text of at least WIDTH digits, zeros in front.
function(morrowmark_zero_pad value width out_var)
    set(text "${value}")
    string(LENGTH "${text}" length)
    while(length LESS width)
        string(PREPEND text "0")
        math(EXPR length "${length} + 1")
    endwhile()
    set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Makes engine/app_info.h, app/version.rc and assets/windows/morrowmark.rc under OUT_DIR from the
# templates under ROOT, for VERSION ("2.0.5").
function(morrowmark_version_files root version out_dir)
    if(NOT version MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
        message(FATAL_ERROR "version ${version} is not major.minor.patch")
    endif()
    set(MORROWMARK_VERSION "${version}")
    set(MORROWMARK_VERSION_MAJOR "${CMAKE_MATCH_1}")
    set(MORROWMARK_VERSION_MINOR "${CMAKE_MATCH_2}")
    set(MORROWMARK_VERSION_PATCH "${CMAKE_MATCH_3}")
    # Windows Explorer shows the text of the version record as it has always read: 2.00.0005.
    morrowmark_zero_pad(${MORROWMARK_VERSION_MINOR} 2 minor_text)
    morrowmark_zero_pad(${MORROWMARK_VERSION_PATCH} 4 patch_text)
    set(MORROWMARK_VERSION_RECORD_TEXT "${MORROWMARK_VERSION_MAJOR}.${minor_text}.${patch_text}")
    set(MORROWMARK_ICON_FILE "${root}/assets/icons/morrowmark.ico")

    configure_file("${root}/engine/app_info.h.in" "${out_dir}/engine/app_info.h" @ONLY)
    configure_file("${root}/app/version.rc.in" "${out_dir}/app/version.rc" @ONLY)
    configure_file("${root}/assets/windows/morrowmark.rc.in"
        "${out_dir}/assets/windows/morrowmark.rc" @ONLY)
endfunction()
