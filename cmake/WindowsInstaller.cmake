# SPDX-License-Identifier: MIT
# The Windows installer, made by CPack's NSIS generator: the program with its licences, a Start
# menu entry and an uninstaller, installed for the current user into their own programs folder,
# so no administrator rights are asked for.

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Morrowmark)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Morrowmark)
set(CPACK_NSIS_PACKAGE_NAME Morrowmark)
set(CPACK_NSIS_DISPLAY_NAME "Morrowmark")
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icons/morrowmark.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/icons/morrowmark.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME morrowmark.exe)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_EXECUTABLES morrowmark Morrowmark)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_URL_INFO_ABOUT https://morrowmark.example.com/)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_PACKAGE_FILE_NAME morrowmark-${PROJECT_VERSION}-windows-x64)
# A 64-bit installer: the program is 64-bit, and the 32-bit stub does not start where only
# 64-bit Windows programs can run (a 64-bit-only Wine among them). NSIS would keep each file's
# modification time to give it back on install, and that time is the build's: without it, the
# same sources make the same installer.
set(CPACK_NSIS_DEFINES "Target amd64-unicode\nSetDateSave off")

# A double click on a file of answers opens it: the association is the current user's, as the
# install is, and the uninstaller takes it away again. The desktop is told, so that the files'
# icons change at once.
set(answers_class "Software\\\\Classes\\\\Morrowmark.Answers")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  WriteRegStr HKCU 'Software\\\\Classes\\\\.morrowmark' '' 'Morrowmark.Answers'
  WriteRegStr HKCU 'Software\\\\Classes\\\\.morrowmark' 'Content Type' 'application/x-morrowmark'
  WriteRegStr HKCU '${answers_class}' '' 'Morrowmark answers'
  WriteRegStr HKCU '${answers_class}\\\\DefaultIcon' '' '$INSTDIR\\\\morrowmark.exe,0'
  WriteRegStr HKCU '${answers_class}\\\\shell\\\\open\\\\command' '' '\\\"$INSTDIR\\\\morrowmark.exe\\\" \\\"%1\\\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")
# The suffix's key goes only while it still names the program's class: another program may have
# taken the suffix since.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  ReadRegStr $0 HKCU 'Software\\\\Classes\\\\.morrowmark' ''
  StrCmp $0 'Morrowmark.Answers' 0 +2
    DeleteRegKey HKCU 'Software\\\\Classes\\\\.morrowmark'
  DeleteRegKey HKCU '${answers_class}'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
")

install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/assets/LICENSES.md
    DESTINATION .)

# CMake's own installer script asks for administrator rights and installs for all users when the
# account may; a copy of it, changed where it decides that, installs for the current user alone.
# Each change must find its text, so a CMake whose script reads otherwise stops the build here.
set(template ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in)
file(READ ${template} nsis_script)
# Its long list of languages becomes the program's own, whose texts the installer carries too: a
# language NSIS alone speaks would show them in English amid its own.
string(REGEX REPLACE
    "  !insertmacro MUI_LANGUAGE \"English\"[^\n]*\n(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"\n)+"
    "  !include /CHARSET=UTF8 \"${PROJECT_SOURCE_DIR}/assets/windows/installer-languages.nsh\"\n"
    languages_replaced "${nsis_script}")
if(languages_replaced STREQUAL nsis_script)
    message(FATAL_ERROR "${template} no longer lists its languages as it did")
endif()
set(nsis_script "${languages_replaced}")
foreach(change IN ITEMS
        "RequestExecutionLevel admin|RequestExecutionLevel user"
        "SetShellVarContext all|SetShellVarContext current"
        "StrCpy $INSTDIR \"$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\"|StrCpy $INSTDIR \"@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@\""
        "ReadRegStr $0 HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall|ReadRegStr $0 HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
        # The uninstaller empties the vendor's key but would leave it behind.
        "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"|DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\"\n  DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\""
        # The installer's own texts in each of its languages (assets/windows/installer-languages.nsh).
        "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\"|\"$(AlreadyInstalled)\""
        "\"Uninstall failed.\"|\"$(UninstallFailed)\""
        "DetailPrint \"Set install registry entry: '$1' to '$0'\"|DetailPrint \"$(RegistryEntrySet)\""
        # The uninstaller's shortcut is named in the language of the install, which the uninstaller
        # may not share, so the install records the name it gave it. Older installs named it
        # Uninstall.lnk.
        "CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk\"|CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\$(UninstallShortcut).lnk\""
        "  Push \"StartMenu\"|  Push \"UninstallShortcut\"\n  Push \"$(UninstallShortcut).lnk\"\n  Call ConditionalAddToRegistry\n  Push \"StartMenu\""
        "Section \"Uninstall\"|Var UNINSTALL_SHORTCUT\nSection \"Uninstall\"\n  ReadRegStr $UNINSTALL_SHORTCUT SHCTX \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@\" \"UninstallShortcut\"\n  StrCmp $UNINSTALL_SHORTCUT \"\" 0 +2\n    StrCpy $UNINSTALL_SHORTCUT \"Uninstall.lnk\""
        "Delete \"$SMPROGRAMS\\$MUI_TEMP\\Uninstall.lnk\"|Delete \"$SMPROGRAMS\\$MUI_TEMP\\$UNINSTALL_SHORTCUT\"")
    string(REPLACE "|" ";" change "${change}")
    list(GET change 0 from)
    list(GET change 1 to)
    string(FIND "${nsis_script}" "${from}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${template} no longer has '${from}'")
    endif()
    string(REPLACE "${from}" "${to}" nsis_script "${nsis_script}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/packaging/nsis/NSIS.template.in "${nsis_script}")
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_BINARY_DIR}/packaging/nsis)
