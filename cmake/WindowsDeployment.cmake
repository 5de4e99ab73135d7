# A Windows install is a folder that runs as it is: velnoro.exe beside
# exactly the DLLs it loads. The DLLs are found by reading the imports of the
# program and of Qt's plugins (the platform plugin and the style), never by a
# list kept by hand; what Windows itself provides stays out. (CMake's own
# runtime-dependency sets look the names up in lower case, which finds no
# Qt6Core.dll on a case-sensitive build machine.)

install(TARGETS velnoro RUNTIME DESTINATION .)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin
    LIBRARY DESTINATION platforms RUNTIME DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin
    LIBRARY DESTINATION styles RUNTIME DESTINATION styles)

# Where Qt's DLLs and the compiler's runtime live.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT qt_core_dll)
    get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION)
endif()
get_filename_component(qt_bin_dir "${qt_core_dll}" DIRECTORY)
set(runtime_dirs "${qt_bin_dir}")
foreach(runtime IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${found}")
        get_filename_component(found_dir "${found}" DIRECTORY)
        get_filename_component(found_dir "${found_dir}" REALPATH)
        list(APPEND runtime_dirs "${found_dir}")
    endif()
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)

if(NOT CMAKE_OBJDUMP)
    find_program(CMAKE_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
endif()
install(CODE "
    set(VELNORO_DLL_ROOTS \"$<TARGET_FILE:velnoro>\" \"$<TARGET_FILE:velnoro-convert>\"
        \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>\"
        \"$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
    set(VELNORO_DLL_DIRS \"${runtime_dirs}\")
    set(VELNORO_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(VELNORO_DLL_DEST .)
")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CollectWindowsDlls.cmake")

# The licences of all that ships, in a folder of their own beside the
# program. A Qt built from Debian's source by scripts/windows/build-qt.sh
# says which source version it came from; the texts of the other licences
# come from the Debian packages that the cross-build uses.
set(VELNORO_QT_SOURCE_VERSION "" CACHE STRING
    "The Debian qtbase source version that the Qt for Windows in use was built from")
set(VELNORO_QT_VERSION "${Qt6_VERSION}")
if(VELNORO_QT_SOURCE_VERSION)
    set(VELNORO_QT_SOURCE_NOTE "Its source is Debian's source package qt6-base, version
  ${VELNORO_QT_SOURCE_VERSION}, unchanged; on a Debian system:
  apt-get source qt6-base=${VELNORO_QT_SOURCE_VERSION}. How it was configured
  and built is in scripts/windows/build-qt.sh of Velnoro's source.")
else()
    set(VELNORO_QT_SOURCE_NOTE "Its source is Qt's own, as the Qt Company publishes it.")
endif()
# The Esperanto dictionary goes beside the program, in UTF-8: myspell-eo's
# files are ISO-8859-3, and Hunspell is faster in UTF-8 and keeps the
# letters of its suggestions.
set(VELNORO_DICTIONARY_SOURCE "/usr/share/hunspell" CACHE PATH
    "Where the Esperanto dictionary (eo.aff, eo.dic, ISO-8859-3) is read from")
set(dictionary_dir "${CMAKE_CURRENT_BINARY_DIR}/dictionaries")
file(MAKE_DIRECTORY "${dictionary_dir}")
foreach(part IN ITEMS aff dic)
    set(from "${VELNORO_DICTIONARY_SOURCE}/eo.${part}")
    if(NOT EXISTS "${from}")
        message(FATAL_ERROR "${from} is missing: the Windows packages carry the Esperanto "
            "dictionary of Debian's myspell-eo (scripts/install-deps.sh windows).")
    endif()
    execute_process(COMMAND iconv -f ISO-8859-3 -t UTF-8 "${from}"
        OUTPUT_FILE "${dictionary_dir}/eo.${part}.utf8" RESULT_VARIABLE converted)
    if(NOT converted EQUAL 0)
        message(FATAL_ERROR "iconv could not convert ${from} to UTF-8")
    endif()
    file(READ "${dictionary_dir}/eo.${part}.utf8" text)
    if(part STREQUAL "aff")
        string(REPLACE "SET ISO8859-3" "SET UTF-8" text "${text}")
    endif()
    file(WRITE "${dictionary_dir}/eo.${part}" "${text}")
endforeach()
install(FILES "${dictionary_dir}/eo.aff" "${dictionary_dir}/eo.dic" DESTINATION dictionaries)
execute_process(COMMAND dpkg-query -W -f=\${source:Version} myspell-eo
    OUTPUT_VARIABLE VELNORO_DICTIONARY_VERSION ERROR_QUIET)
execute_process(COMMAND dpkg-query -W -f=\${source:Version} libhunspell-dev
    OUTPUT_VARIABLE VELNORO_HUNSPELL_VERSION ERROR_QUIET)

configure_file("${PROJECT_SOURCE_DIR}/dist/win/licenses-README.txt.in" licenses-README.txt @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/licenses-README.txt" DESTINATION licenses
    RENAME README.txt)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION licenses RENAME Velnoro.txt)
# Cross-built on Debian, the other texts come from the Debian packages of the
# build. Elsewhere (Qt's own installer on Windows) they are the packager's to add.
if(CMAKE_CROSSCOMPILING)
    foreach(licence IN ITEMS
            "/usr/share/common-licenses/LGPL-3|LGPL-3.0.txt"
            "/usr/share/common-licenses/GPL-3|GPL-3.0.txt"
            "/usr/share/doc/libqt6core6/copyright|Qt-copyright.txt"
            "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|GCC-runtime.txt"
            "/usr/share/doc/mingw-w64-x86-64-dev/copyright|mingw-w64.txt"
            "/usr/share/common-licenses/GPL-2|GPL-2.0.txt"
            "/usr/share/doc/myspell-eo/copyright|myspell-eo-copyright.txt"
            "/usr/share/doc/libhunspell-dev/copyright|Hunspell-copyright.txt"
            "/usr/share/doc/dict-freedict-epo-eng/copyright|FreeDict-copyright.txt")
        string(REPLACE "|" ";" licence "${licence}")
        list(GET licence 0 from)
        list(GET licence 1 to)
        if(NOT EXISTS "${from}")
            message(FATAL_ERROR "${from} is missing: the Windows packages must carry its licence "
                "text as ${to}. It comes with Debian's packages for the cross-build "
                "(scripts/install-deps.sh build windows).")
        endif()
        install(FILES "${from}" DESTINATION licenses RENAME "${to}")
    endforeach()
else()
    message(WARNING "The licence texts of Qt and of the compiler's runtime are not added to "
        "the packages of this build: put them in the folder licenses yourself "
        "(licenses/README.txt names them).")
endif()

# Stripped: the zip and the installer carry no debugging symbols.
if(CMAKE_STRIP)
    install(CODE "
        file(GLOB_RECURSE velnoro_binaries
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.exe\"
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
        foreach(binary IN LISTS velnoro_binaries)
            execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${binary}\")
        endforeach()
    ")
endif()
