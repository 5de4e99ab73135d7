# Read by cpack for each package it makes (CPACK_PROJECT_CONFIG_FILE).
# A Debian package must name its maintainer, and the project has no address
# of its own to put there: a build that packages one gives it.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_DEBIAN_PACKAGE_MAINTAINER
   AND NOT CPACK_PACKAGE_CONTACT)
    message(FATAL_ERROR "The Debian package must name its maintainer, and this build has no "
        "contact. Make the package with your own name and address as its maintainer:\n"
        "  bash scripts/make-deb.sh 'Your Name <you@example.org>'\n"
        "or configure this build with one (VELNORO_CONTACT), then package again.")
endif()
