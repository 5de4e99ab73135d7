# The per-user installer script made from CPack's NSIS template: from the
# template of the CMake that runs this, and from one that has lost a text
# it relies on, which must stop with an error that names the text.
#   cmake -DPROJECT_SOURCE_DIR=<source> -DWORK=<folder> -P nsis-template.cmake
include("${PROJECT_SOURCE_DIR}/cmake/NsisPerUser.cmake")
set(template_in "${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in")
set(failures 0)
macro(fail text)
    message(SEND_ERROR "FAIL: ${text}")
    math(EXPR failures "${failures} + 1")
endmacro()

velnoro_per_user_nsis_template("${template_in}" "${WORK}/per-user.nsi.in")
file(READ "${WORK}/per-user.nsi.in" made)
foreach(gone IN ITEMS "RequestExecutionLevel admin" "SetShellVarContext all"
        "StrCpy $SV_ALLUSERS \"AllUsers\"" "$DOCUMENTS\\"
        "HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
    string(FIND "${made}" "${gone}" at)
    if(NOT at EQUAL -1)
        fail("the made script still holds ${gone}")
    endif()
endforeach()
foreach(wanted IN ITEMS "RequestExecutionLevel user" "SetShellVarContext current"
        "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
        "DeleteRegKey /ifempty SHCTX \"Software\\@CPACK_PACKAGE_VENDOR@\"")
    string(FIND "${made}" "${wanted}" at)
    if(at EQUAL -1)
        fail("the made script lacks ${wanted}")
    endif()
endforeach()
string(REGEX MATCH "^[^\n]*\n[^\n]*" first_lines "${made}")
if(NOT first_lines MATCHES "\nTarget amd64-unicode$")
    fail("the second line is not 'Target amd64-unicode': ${first_lines}")
endif()

# A template from which one text has gone.
file(READ "${template_in}" template)
string(REPLACE "RequestExecutionLevel admin" "RequestExecutionLevel highest" broken "${template}")
file(WRITE "${WORK}/broken.nsi.in" "${broken}")
file(WRITE "${WORK}/make-broken.cmake"
    "include(\"${PROJECT_SOURCE_DIR}/cmake/NsisPerUser.cmake\")\n"
    "velnoro_per_user_nsis_template(\"${WORK}/broken.nsi.in\" \"${WORK}/broken.nsi\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -P "${WORK}/make-broken.cmake"
    RESULT_VARIABLE status ERROR_VARIABLE said)
if(status EQUAL 0)
    fail("a template without 'RequestExecutionLevel admin' made an installer script")
elseif(NOT said MATCHES "RequestExecutionLevel admin")
    fail("the error does not name the missing text: ${said}")
endif()

if(failures EQUAL 0)
    message(STATUS "nsis-template: all passed")
endif()
