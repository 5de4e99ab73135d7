# A Debian package of the installed tree (cpack -G DEB in the build folder);
# on Windows a portable zip and a per-user installer (cpack -G "ZIP;NSIS").
set(CPACK_PACKAGE_NAME "velnoro")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${VELNORO_COMPANY}")
set(CPACK_PACKAGE_CONTACT "Velnoro developers <velnoro@velnoro.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write the Esperanto letters with F1 to F6")
# Debian shows each line of the description as it stands: under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Velnoro is a small window for writing Esperanto on a keyboard that has
no keys for the letters with diacritics. F1 to F6 put s, g, u, j, h and c
with their diacritics at the caret (with Shift the capitals); the text is
taken elsewhere through the clipboard.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELNORO_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "text")
# Library dependencies come from the binary; Qt's platform plugins are loaded
# at run time, so shlibdeps cannot see that the window needs them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
endif()

include(CPack)
