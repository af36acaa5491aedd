# SPDX-License-Identifier: MIT
# One way to register a QtTest program: morrowmark_add_qt_test(TARGET).
# On Linux it runs headless through QT_QPA_PLATFORM. Under Wine, which hands a Windows program no
# QT_ variables, the offscreen platform is linked in and named on the command line, and the
# results come as TAP: Qt's plain log goes to the debugger channel when there is no console.
include_guard(GLOBAL)

function(morrowmark_add_qt_test name)
    if(WIN32)
        qt_import_plugins(${name} INCLUDE Qt6::QOffscreenIntegrationPlugin)
        add_test(NAME ${name} COMMAND ${name} -platform offscreen -o -,tap)
        morrowmark_offscreen_fonts_beside(${name})
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()

# On Windows the offscreen platform reads its fonts from the fonts folder under Qt's library path.
# A qt.conf beside the test puts that path in the test's own folder, and the fonts the windows ask
# for are copied there.
function(morrowmark_offscreen_fonts_beside target)
    get_target_property(folder ${target} BINARY_DIR)
    if(EXISTS ${folder}/qt.conf)
        return()
    endif()
    file(WRITE ${folder}/qt.conf "[Paths]\nPrefix=.\n")
    file(GLOB fonts /usr/share/fonts/truetype/liberation/LiberationS*.ttf
        /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
    file(COPY ${fonts} DESTINATION ${folder}/lib/fonts)
endfunction()
