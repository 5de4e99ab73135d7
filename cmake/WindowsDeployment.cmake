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
    set(VELNORO_DLL_ROOTS \"$<TARGET_FILE:velnoro>\"
        \"$<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>\"
        \"$<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>\")
    set(VELNORO_DLL_DIRS \"${runtime_dirs}\")
    set(VELNORO_OBJDUMP \"${CMAKE_OBJDUMP}\")
    set(VELNORO_DLL_DEST .)
")
install(SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CollectWindowsDlls.cmake")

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
