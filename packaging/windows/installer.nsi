; Installer of Quillmark Setup for 64-bit Windows. By default it installs for the current user
; (no administrator rights: %LOCALAPPDATA%\Programs, the user's Start menu and registry); with
; /AllUsers, run as an administrator, it installs for all users (Program Files, the common
; Start menu, HKLM). Silent with /S; /D=<folder> picks another folder.
;
; Defined by packaging/windows/CMakeLists.txt on makensis' command line:
;   VERSION (1.2.3), VERSION4 (1.2.3.0), CLI_EXE, ICON, OUTFILE, and GUI_EXE once the window
;   program is built (until then the installer holds the command line alone).

Target amd64-unicode
SetCompressor /SOLID lzma

!define APP_NAME "Quillmark Setup"
!define COMPANY "Quillmark Devices Co., Ltd"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\QuillmarkSetup"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"

!define MULTIUSER_EXECUTIONLEVEL Standard   ; RequestExecutionLevel user
!define MULTIUSER_INSTALLMODE_COMMANDLINE   ; /AllUsers, /CurrentUser
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP_NAME}"
; A new version goes where the last one was.
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINST_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INIT_FUNCTIONQUIT QuitNeedsAdmin
!define MULTIUSER_NOUNINSTALL               ; the uninstaller finds its mode from the registry
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh

Name "${APP_NAME}"
Caption "${APP_NAME} ${VERSION}"
UninstallCaption "${APP_NAME} ${VERSION}"
BrandingText "${COMPANY}"
OutFile "${OUTFILE}"
ShowInstDetails show
ShowUninstDetails show

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"
VIAddVersionKey /LANG=1033 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "CompanyName" "${COMPANY}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COMPANY}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP_NAME} installer"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!ifdef GUI_EXE
  !define MUI_FINISHPAGE_RUN "$INSTDIR\quillmark-setup.exe"
!endif
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; /AllUsers without administrator rights: exit code ERROR_ELEVATION_REQUIRED.
Function QuitNeedsAdmin
  SetErrorLevel 740
  Quit
FunctionEnd

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Section "Install"
  SetOutPath "$INSTDIR"
  File "/oname=quillmark-cli.exe" "${CLI_EXE}"
!ifdef GUI_EXE
  File "/oname=quillmark-setup.exe" "${GUI_EXE}"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\quillmark-setup.exe" "" "$INSTDIR\quillmark-setup.exe" 0
!else
  ; Without the window program the entry opens a console in the program folder.
  CreateShortcut "${SHORTCUT}" "$SYSDIR\cmd.exe" "/k quillmark-cli.exe --help" \
    "$INSTDIR\quillmark-cli.exe" 0
!endif
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; Add/Remove Programs: HKCU for the current user, HKLM for all users (SHCTX follows the mode).
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINST_KEY}" "Publisher" "${COMPANY}"
  WriteRegStr SHCTX "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\quillmark-cli.exe,0"
  WriteRegStr SHCTX "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINST_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINST_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINST_KEY}" "EstimatedSize" $0
SectionEnd

; The uninstaller serves the installation it sits in: all users' when HKLM names its folder
; (that needs administrator rights), otherwise the current user's.
Function un.onInit
  SetShellVarContext current
  ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} $0 == $INSTDIR
    UserInfo::GetAccountType
    Pop $1
    ${If} $1 != "Admin"
      MessageBox MB_OK|MB_ICONSTOP \
        "${APP_NAME} is installed for all users: uninstall it as an administrator." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
    SetShellVarContext all
  ${EndIf}
FunctionEnd

; Removes what the installer added, one by one, so nothing else in the folder is touched.
; The program's own settings (registry, page files) are the user's and stay.
Section "Uninstall"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINST_KEY}"
  Delete "$INSTDIR\quillmark-setup.exe"
  Delete "$INSTDIR\quillmark-cli.exe"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
