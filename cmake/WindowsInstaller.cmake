# The portable zip and the NSIS installer. Both are named after the version
# set once in CMakeLists.txt, and both hold velnoro.exe at their top with the
# DLLs it loads.
set(CPACK_PACKAGE_FILE_NAME "velnoro-${PROJECT_VERSION}-win64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Velnoro")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Velnoro")
set(CPACK_PACKAGE_EXECUTABLES "velnoro;Velnoro")
# The Start menu's entry points at velnoro.exe where it is, at the top of
# the install folder (CPack's default is a folder "bin" that is not there).
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ".")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

set(CPACK_NSIS_PACKAGE_NAME "Velnoro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_DISPLAY_NAME "Velnoro ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/app/icons/velnoro.ico")
set(CPACK_NSIS_MUI_UNIICON "${PROJECT_SOURCE_DIR}/app/icons/velnoro.ico")
set(CPACK_NSIS_INSTALLED_ICON_NAME "velnoro.exe")
if(VELNORO_HOMEPAGE)
    set(CPACK_NSIS_URL_INFO_ABOUT "${VELNORO_HOMEPAGE}")
endif()
if(VELNORO_CONTACT)
    set(CPACK_NSIS_CONTACT "${VELNORO_CONTACT}")
endif()
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Per user, without administrator rights: under the user's own programs folder.
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")

# CPack's own script, made per-user and 64-bit (NsisPerUser.cmake), is the
# one CPack finds first.
include(${CMAKE_CURRENT_LIST_DIR}/NsisPerUser.cmake)
set(template_dir "${PROJECT_BINARY_DIR}/cpack-nsis")
velnoro_per_user_nsis_template("${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in"
    "${template_dir}/NSIS.template.in")
list(PREPEND CMAKE_MODULE_PATH "${template_dir}")
