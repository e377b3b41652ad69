; The installer of 都道府県パズル for Windows. It installs for the user who runs it, with no
; administrator rights (pupils on school computers have none): into the user's own programs
; folder, with a Start-menu entry and an entry in the installed programs list, both the user's.
; tools/windows-package.sh makes it with makensis from a staging folder, and gives:
;   PRODUCT  product.nsh of the Windows build: VERSION, APP_ID, PROGRAM (the .exe's name), ICON
;   FILES    files.nsh: the macros install_files and uninstall_files, one line a file
;   SIZE_KB  the installed size, for the programs list
;   OUTFILE  the installer to write
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
; Files keep no time of the machine that made the installer, so two builds are the same.
SetDateSave off
!include "${PRODUCT}"
!include "${FILES}"

!define NAME "都道府県パズル"
!define PUBLISHER "Todofuken Puzzle developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define UNINSTALLER "uninstall.exe"
!define SHORTCUT "$SMPROGRAMS\${NAME}.lnk"

Name "${NAME}"
Icon "${ICON}"
UninstallIcon "${ICON}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${NAME}"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Japanese.nlf"
ShowInstDetails show
ShowUninstDetails show

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
    SetOutPath "$INSTDIR"
    !insertmacro install_files
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"
    ; A shortcut's working folder is the output folder when it is made: the installed folder,
    ; where the sample sound is.
    SetOutPath "$INSTDIR"
    CreateShortcut "${SHORTCUT}" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Removes what the installer put there, file by file, and the folder only when it is left empty:
; a folder the player chose may hold files of their own.
Section "Uninstall"
    !insertmacro uninstall_files
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "${SHORTCUT}"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
