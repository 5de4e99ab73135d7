# Run at install time (install(CODE) sets the variables): copies into the
# install folder every DLL that the given Windows binaries import, directly or
# through one another, from the given folders. Windows' own DLLs are not in
# those folders and stay out. The imports are read with objdump, and names are
# matched without regard to case, as Windows matches them.
#   VELNORO_DLL_ROOTS   binaries whose imports are followed
#   VELNORO_DLL_DIRS    folders that hold the DLLs to ship
#   VELNORO_OBJDUMP     the objdump that reads PE files
#   VELNORO_DLL_DEST    where they go, relative to the install prefix

cmake_policy(PUSH)
cmake_policy(VERSION 3.22)

set(available "")
foreach(dir IN LISTS VELNORO_DLL_DIRS)
    file(GLOB dlls "${dir}/*.dll" "${dir}/*.DLL")
    list(APPEND available ${dlls})
endforeach()

function(find_dll name result)
    string(TOLOWER "${name}" wanted)
    foreach(candidate IN LISTS available)
        get_filename_component(candidate_name "${candidate}" NAME)
        string(TOLOWER "${candidate_name}" candidate_name)
        if(candidate_name STREQUAL wanted)
            set(${result} "${candidate}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${result} "" PARENT_SCOPE)
endfunction()

set(queue ${VELNORO_DLL_ROOTS})
set(seen "")
while(queue)
    list(POP_FRONT queue binary)
    execute_process(COMMAND "${VELNORO_OBJDUMP}" -p "${binary}"
        OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objdump could not read ${binary}")
    endif()
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "^DLL Name: " "" name "${import}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" key)
        if(key IN_LIST seen)
            continue()
        endif()
        list(APPEND seen "${key}")
        find_dll("${name}" found)
        if(found)
            file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${VELNORO_DLL_DEST}"
                TYPE SHARED_LIBRARY FILES "${found}")
            list(APPEND queue "${found}")
        endif()
    endforeach()
endwhile()
cmake_policy(POP)
