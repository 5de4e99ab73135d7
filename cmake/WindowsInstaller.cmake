# The portable zip and the NSIS installer. Both are named after the version
# set once in CMakeLists.txt, and both hold velnoro.exe at their top with the
# DLLs it loads.
set(CPACK_PACKAGE_FILE_NAME "velnoro-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Velnoro")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Velnoro")
set(CPACK_PACKAGE_EXECUTABLES "velnoro;Velnoro")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

set(CPACK_NSIS_PACKAGE_NAME "Velnoro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_DISPLAY_NAME "Velnoro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/app/icons/velnoro.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/app/icons/velnoro.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "velnoro.exe")
set(CPACK_NSIS_URL_INFO_ABOUT "${VELNORO_HOMEPAGE}")
set(CPACK_NSIS_CONTACT "${CPACK_PACKAGE_CONTACT}")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Per user, without administrator rights: under the user's own programs folder.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")

# CPack's own NSIS script asks for administrator rights and installs for all
# users whenever the account may; and NSIS builds 32-bit installers unless
# told otherwise. The script used here is CPack's, with those turned round.
set(template_in "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
file(READ "${template_in}" template)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel user" template "${template}")
string(REPLACE "SetShellVarContext all" "SetShellVarContext current" template "${template}")
string(REPLACE "StrCpy $SV_ALLUSERS \"AllUsers\"" "StrCpy $SV_ALLUSERS \"JustMe\""
    template "${template}")
string(REPLACE "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@" template "${template}")
string(REPLACE "HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
    "HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall" template "${template}")
# The target goes before anything that shapes the installer's header: right
# after the script's first line, a comment.
string(FIND "${template}" "\n" first_line_end)
math(EXPR rest_start "${first_line_end} + 1")
string(SUBSTRING "${template}" 0 ${rest_start} first_line)
string(SUBSTRING "${template}" ${rest_start} -1 rest)
set(template "${first_line}Target amd64-unicode\n${rest}")
set(template_dir "${PROJECT_BINARY_DIR}/cpack-nsis")
file(WRITE "${template_dir}/NSIS.template.in" "${template}")
list(PREPEND CMAKE_MODULE_PATH "${template_dir}")
