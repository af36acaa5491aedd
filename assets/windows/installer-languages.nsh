; SPDX-License-Identifier: MIT
; The installer's languages, the program's own: English first, the one shown where Windows speaks
; none of the others. NSIS brings the texts of its pages; the installer's own texts follow, one
; line per language. Windows' display language picks among them, so there is no language dialog.
; $(^Name) is the program's name, never translated.

  !insertmacro MUI_LANGUAGE "English"
  !insertmacro MUI_LANGUAGE "German"
  !insertmacro MUI_LANGUAGE "French"
  !insertmacro MUI_LANGUAGE "Spanish"
  !insertmacro MUI_LANGUAGE "PortugueseBR"
  !insertmacro MUI_LANGUAGE "Hebrew"

; Asked when an older version is found, before anything is installed.
LangString AlreadyInstalled ${LANG_ENGLISH} "$(^Name) is already installed. $\n$\nDo you want to uninstall the old version before installing the new one?"
LangString AlreadyInstalled ${LANG_GERMAN} "$(^Name) ist bereits installiert. $\n$\nMöchten Sie die alte Version deinstallieren, bevor die neue installiert wird?"
LangString AlreadyInstalled ${LANG_FRENCH} "$(^Name) est déjà installé. $\n$\nVoulez-vous désinstaller l’ancienne version avant d’installer la nouvelle ?"
LangString AlreadyInstalled ${LANG_SPANISH} "$(^Name) ya está instalado. $\n$\n¿Quieres desinstalar la versión anterior antes de instalar la nueva?"
LangString AlreadyInstalled ${LANG_PORTUGUESEBR} "O $(^Name) já está instalado. $\n$\nDeseja desinstalar a versão antiga antes de instalar a nova?"
LangString AlreadyInstalled ${LANG_HEBREW} "$(^Name) כבר מותקן. $\n$\nהאם להסיר את הגרסה הישנה לפני התקנת הגרסה החדשה?"

LangString UninstallFailed ${LANG_ENGLISH} "Uninstall failed."
LangString UninstallFailed ${LANG_GERMAN} "Die Deinstallation ist fehlgeschlagen."
LangString UninstallFailed ${LANG_FRENCH} "La désinstallation a échoué."
LangString UninstallFailed ${LANG_SPANISH} "La desinstalación ha fallado."
LangString UninstallFailed ${LANG_PORTUGUESEBR} "A desinstalação falhou."
LangString UninstallFailed ${LANG_HEBREW} "ההסרה נכשלה."

; The name of the Start menu's shortcut to the uninstaller, a file name: no \ / : * ? " < > |.
LangString UninstallShortcut ${LANG_ENGLISH} "Uninstall"
LangString UninstallShortcut ${LANG_GERMAN} "Deinstallieren"
LangString UninstallShortcut ${LANG_FRENCH} "Désinstaller"
LangString UninstallShortcut ${LANG_SPANISH} "Desinstalar"
LangString UninstallShortcut ${LANG_PORTUGUESEBR} "Desinstalar"
LangString UninstallShortcut ${LANG_HEBREW} "הסרת ההתקנה"

; A line of the installer's details list: $1 names a value of the uninstall entry, $0 its value.
LangString RegistryEntrySet ${LANG_ENGLISH} "Set install registry entry: '$1' to '$0'"
LangString RegistryEntrySet ${LANG_GERMAN} "Registrierungseintrag „$1“ auf „$0“ gesetzt"
LangString RegistryEntrySet ${LANG_FRENCH} "Entrée de registre « $1 » définie sur « $0 »"
LangString RegistryEntrySet ${LANG_SPANISH} "Entrada del registro «$1» establecida en «$0»"
LangString RegistryEntrySet ${LANG_PORTUGUESEBR} "Entrada do registro “$1” definida como “$0”"
LangString RegistryEntrySet ${LANG_HEBREW} "ערך הרישום '$1' הוגדר כ־'$0'"
