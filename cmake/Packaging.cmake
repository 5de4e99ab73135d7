# A Debian package of the installed tree (cpack -G DEB in the build folder);
# on Windows a portable zip and a per-user installer (cpack -G "ZIP;NSIS").
set(CPACK_PACKAGE_NAME "velnoro")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "${VELNORO_COMPANY}")
if(VELNORO_CONTACT)
    set(CPACK_PACKAGE_CONTACT "${VELNORO_CONTACT}")
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "write the Esperanto letters with F1 to F6")
# Debian shows each line of the description as it stands: under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Velnoro is a small window for writing Esperanto on a keyboard that has
no keys for the letters with diacritics. F1 to F6 put s, g, u, j, h and c
with their diacritics at the caret (with Shift the capitals); the text is
taken elsewhere through the clipboard.")
if(VELNORO_HOMEPAGE)
    set(CPACK_PACKAGE_HOMEPAGE_URL "${VELNORO_HOMEPAGE}")
endif()
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(NOT WIN32)
    set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()
set(CPACK_STRIP_FILES ON)

if(UNIX AND NOT APPLE)
    # What Debian's policy asks of every package: the copyright, the changelog
    # and a manual page, the last two compressed as the policy says. The
    # copyright file names the contact and the web page where a build has
    # them; the changelog must name its maintainer, so it comes with a build
    # that has a contact, as every .deb has.
    set(VELNORO_COPYRIGHT_CONTACT_LINES "")
    if(VELNORO_CONTACT)
        string(APPEND VELNORO_COPYRIGHT_CONTACT_LINES "Upstream-Contact: ${VELNORO_CONTACT}\n")
    endif()
    if(VELNORO_HOMEPAGE)
        string(APPEND VELNORO_COPYRIGHT_CONTACT_LINES "Source: ${VELNORO_HOMEPAGE}\n")
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/copyright.in" copyright @ONLY)
    set(VELNORO_MANUAL_SEE_ALSO "")
    if(VELNORO_HOMEPAGE)
        set(VELNORO_MANUAL_SEE_ALSO ".SH SEE ALSO\n${VELNORO_HOMEPAGE}\n")
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/velnoro.1.in" velnoro.1 @ONLY)
    configure_file("${PROJECT_SOURCE_DIR}/dist/linux/velnoro-convert.1.in" velnoro-convert.1 @ONLY)
    set(documents velnoro.1 velnoro-convert.1)
    if(VELNORO_CONTACT)
        execute_process(COMMAND date -u -R -d "${VELNORO_RELEASE_DATE}"
            OUTPUT_VARIABLE VELNORO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
        configure_file("${PROJECT_SOURCE_DIR}/dist/linux/changelog.in" changelog @ONLY)
        list(APPEND documents changelog)
        install(FILES "${CMAKE_CURRENT_BINARY_DIR}/changelog.gz"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velnoro)
    endif()
    foreach(document IN LISTS documents)
        add_custom_command(OUTPUT ${document}.gz
            COMMAND gzip -9 -n -c ${document} > ${document}.gz
            DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/${document}"
            VERBATIM)
    endforeach()
    list(TRANSFORM documents APPEND .gz)
    add_custom_target(velnoro_documents ALL DEPENDS ${documents})
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/copyright"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velnoro)
    install(FILES "${CMAKE_CURRENT_BINARY_DIR}/velnoro.1.gz"
        "${CMAKE_CURRENT_BINARY_DIR}/velnoro-convert.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# A .deb must name its maintainer: cpack stops, saying so, when a build has
# no contact.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "text")
# Library dependencies come from the binary; Qt's platform plugins are loaded
# at run time, so shlibdeps cannot see that the window needs them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dictionary is the system's copy; Hunspell itself comes through the
# shared-library dependencies.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, myspell-eo")
# Qt's Wayland platform plugin, so that on a Wayland desktop the window is
# native (sharp at any scale) instead of running under XWayland. Recommended,
# not required: without it the program still runs under XWayland, and an
# X11-only machine installed without recommends does without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/WindowsInstaller.cmake)
endif()

include(CPack)
