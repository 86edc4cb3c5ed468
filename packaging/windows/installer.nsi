; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of both programs (scripts/windows.sh runs makensis
; with -INPUTCHARSET UTF8 and these defines):
;   VERSION  the project's version (1.0.0)
;   STAGE    the folder of the files installed (the portable archive's)
;   ICON     the installer's icon (.ico)
;   OUTFILE  the installer to write
;
; It installs for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\physics-demos, with Start-menu entries of its own
; and its uninstaller registered under HKCU; with /ALLUSERS (as an
; administrator) for every user into Program Files, registered under HKLM.
; /S installs silently; /D=FOLDER (last on the command line) chooses the
; folder. The uninstaller removes every file, entry and registry key the
; installer made, and the folder.

Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!ifndef VERSION | STAGE | ICON | OUTFILE
  !error "makensis -DVERSION=... -DSTAGE=... -DICON=... -DOUTFILE=... installer.nsi"
!endif

!define PRODUCT "physics-demos"
!define PUBLISHER "Physics demos developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "x64.nsh"

Name "Kelvora, Tarnivo"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
ShowInstDetails hide
ShowUninstDetails hide
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Kelvora, Tarnivo"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}, GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one a system of another language gets, as the programs
; speak Polish unless told otherwise.
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Ukrainian"

LangString Classroom ${LANG_POLISH} "tryb lekcji"
LangString Classroom ${LANG_ENGLISH} "classroom mode"
LangString Classroom ${LANG_UKRAINIAN} "режим уроку"
LangString OhmwaveComment ${LANG_POLISH} "Symulacja obwodu RLC"
LangString OhmwaveComment ${LANG_ENGLISH} "RLC Circuit Simulation"
LangString OhmwaveComment ${LANG_UKRAINIAN} "Симуляція кола RLC"
LangString KinetrakComment ${LANG_POLISH} "Symulacja ruchu jednostajnie zmiennego"
LangString KinetrakComment ${LANG_ENGLISH} "Accelerated Motion Simulation"
LangString KinetrakComment ${LANG_UKRAINIAN} "Симуляція рівнозмінного руху"
LangString NeedsAdministrator ${LANG_POLISH} "Instalacja dla wszystkich użytkowników (/ALLUSERS) wymaga uprawnień administratora."
LangString NeedsAdministrator ${LANG_ENGLISH} "Installing for all users (/ALLUSERS) needs administrator rights."
LangString NeedsAdministrator ${LANG_UKRAINIAN} "Встановлення для всіх користувачів (/ALLUSERS) потребує прав адміністратора."

; The Start-menu entries, in every language the installer speaks (the
; uninstaller removes them all, whichever language it speaks itself).
!macro DeleteShortcuts
  Delete "$SMPROGRAMS\Kelvora.lnk"
  Delete "$SMPROGRAMS\Tarnivo.lnk"
  !insertmacro DeleteClassroomShortcuts "tryb lekcji"
  !insertmacro DeleteClassroomShortcuts "classroom mode"
  !insertmacro DeleteClassroomShortcuts "режим уроку"
!macroend
!macro DeleteClassroomShortcuts WORDS
  Delete "$SMPROGRAMS\Kelvora (${WORDS}).lnk"
  Delete "$SMPROGRAMS\Tarnivo (${WORDS}).lnk"
!macroend

Var AllUsers

; For every user: an administrator's work. Run without those rights, the
; installer (or uninstaller) starts itself again asking for them (the
; system's prompt) with the same command line, and ends.
!macro UseAllUsers UN
Function ${UN}UseAllUsers
  StrCpy $AllUsers 1
  UserInfo::GetAccountType
  Pop $R2
  ${If} $R2 != "admin"
    ${GetParameters} $R0
    ClearErrors
    ExecShell "runas" "$EXEPATH" "$R0"
    ${If} ${Errors}
      MessageBox MB_OK|MB_ICONSTOP "$(NeedsAdministrator)" /SD IDOK
      SetErrorLevel 740 ; ERROR_ELEVATION_REQUIRED
    ${EndIf}
    Quit
  ${EndIf}
  SetShellVarContext all
FunctionEnd
!macroend
!insertmacro UseAllUsers ""
!insertmacro UseAllUsers "un."

; Whether the command line has /ALLUSERS.
!macro AskedForAllUsers UN
Function ${UN}AskedForAllUsers
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${If} ${Errors}
    Push 0
  ${Else}
    Push 1
  ${EndIf}
FunctionEnd
!macroend
!insertmacro AskedForAllUsers ""
!insertmacro AskedForAllUsers "un."

Function .onInit
  SetRegView 64
  StrCpy $AllUsers 0
  SetShellVarContext current
  ; The user's folder, before /ALLUSERS makes $LOCALAPPDATA everyone's.
  StrCpy $R9 "$LOCALAPPDATA\Programs\${PRODUCT}"
  Call AskedForAllUsers
  Pop $R8
  ${If} $R8 == 1
    Call UseAllUsers
    ; For every user, the default folder is in Program Files (unless /D chose one).
    ${If} $INSTDIR == $R9
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "${STAGE}\ohmwave.exe"
  File "${STAGE}\kinetrak.exe"
  File "${STAGE}\LICENSE.txt"
  File "${STAGE}\README.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The working folder of every entry is the installation's.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\Kelvora.lnk" "$INSTDIR\ohmwave.exe" "" "$INSTDIR\ohmwave.exe" 0 \
    SW_SHOWNORMAL "" "$(OhmwaveComment)"
  CreateShortcut "$SMPROGRAMS\Tarnivo.lnk" "$INSTDIR\kinetrak.exe" "" "$INSTDIR\kinetrak.exe" 0 \
    SW_SHOWNORMAL "" "$(KinetrakComment)"
  CreateShortcut "$SMPROGRAMS\Kelvora ($(Classroom)).lnk" "$INSTDIR\ohmwave.exe" "--classroom" \
    "$INSTDIR\ohmwave.exe" 0 SW_SHOWNORMAL "" "$(OhmwaveComment)"
  CreateShortcut "$SMPROGRAMS\Tarnivo ($(Classroom)).lnk" "$INSTDIR\kinetrak.exe" "--classroom" \
    "$INSTDIR\kinetrak.exe" 0 SW_SHOWNORMAL "" "$(KinetrakComment)"

  ; "Apps and features": the uninstaller, silent with /S.
  ${If} $AllUsers == 1
    StrCpy $R3 " /ALLUSERS"
  ${Else}
    StrCpy $R3 ""
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "Kelvora, Tarnivo"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ohmwave.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"$R3'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S$R3'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $R0 $R1 $R2
  IntFmt $R0 "0x%08X" $R0
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" "$R0"
SectionEnd

Function un.onInit
  SetRegView 64
  StrCpy $AllUsers 0
  SetShellVarContext current
  ; For every user when asked, or when that is where it was installed.
  Call un.AskedForAllUsers
  Pop $R8
  ReadRegStr $R7 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $R8 == 1
  ${OrIf} $R7 == $INSTDIR
    Call un.UseAllUsers
  ${EndIf}
FunctionEnd

Section "Uninstall"
  !insertmacro DeleteShortcuts
  Delete "$INSTDIR\ohmwave.exe"
  Delete "$INSTDIR\kinetrak.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; %LOCALAPPDATA%\Programs too, when the installer made it and nothing else
  ; is in it.
  ${If} $AllUsers == 0
    RMDir "$LOCALAPPDATA\Programs"
  ${EndIf}
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The uninstaller runs from a copy in the temporary folder, so that it can
  ; remove its own file. That copy goes with the next restart; its folder
  ; is asked to go after it (NSIS asks for the folder first, which fails
  ; while the copy is in it).
  ${If} $EXEDIR != $INSTDIR
    Delete /REBOOTOK "$EXEPATH"
    RMDir /REBOOTOK "$EXEDIR"
  ${EndIf}
SectionEnd
