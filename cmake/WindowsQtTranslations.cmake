# SPDX-License-Identifier: MIT
# Qt's own translations inside the Windows program, at :/i18n/qtbase_<lang>.qm, for each language
# the program ships (translations/morrowmark_<lang>.ts, the English plurals aside): on Windows
# there is no system Qt whose translations it could load. tools/windows-qt-translations fetches
# them into a cache folder, which MORROWMARK_WINDOWS_QT_TRANSLATIONS names. Linked as an object
# library so that the resources register themselves at start-up in whatever links it.
include_guard(GLOBAL)

set(MORROWMARK_WINDOWS_QT_TRANSLATIONS "$ENV{MORROWMARK_WINDOWS_QT_TRANSLATIONS}" CACHE PATH
    "Folder of Qt's qtbase_<lang>.qm catalogues for the Windows program (tools/windows-qt-translations)")
if(NOT EXISTS "${MORROWMARK_WINDOWS_QT_TRANSLATIONS}/.complete")
    message(FATAL_ERROR "No Qt translations for the Windows program in "
        "'${MORROWMARK_WINDOWS_QT_TRANSLATIONS}': set MORROWMARK_WINDOWS_QT_TRANSLATIONS to the "
        "folder that tools/windows-qt-translations prints")
endif()

file(GLOB shipped CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/morrowmark_*.ts)
set(qt_catalogues "")
foreach(ts IN LISTS shipped)
    string(REGEX REPLACE ".*/morrowmark_(.+)\\.ts$" "\\1" lang "${ts}")
    if(lang STREQUAL "en")
        continue()
    endif()
    set(qm ${MORROWMARK_WINDOWS_QT_TRANSLATIONS}/qtbase_${lang}.qm)
    if(NOT EXISTS ${qm})
        # Qt translates its buttons and dialogs into fewer languages than it could be given.
        message(WARNING "Qt has no translation of its own texts into ${lang}: "
            "its buttons and dialogs stay English in the Windows program")
        continue()
    endif()
    list(APPEND qt_catalogues ${qm})
endforeach()

if(qt_catalogues)
    add_library(morrowmark_qt_translations OBJECT)
    qt_add_resources(morrowmark_qt_translations "qt_translations"
        PREFIX "/i18n"
        BASE ${MORROWMARK_WINDOWS_QT_TRANSLATIONS}
        FILES ${qt_catalogues})
else()
    # No language but English yet: nothing to carry.
    add_library(morrowmark_qt_translations INTERFACE)
endif()
