# CPack's own NSIS script asks for administrator rights and installs for all
# users whenever the account may; and NSIS builds 32-bit installers unless
# told otherwise. velnoro_per_user_nsis_template writes CPack's script with
# those turned round: per user, in the user's own programs folder, 64-bit.
#
# Each change replaces a text that CPack's template holds today. If one of
# them is no longer there (a newer CMake), the build stops: an installer
# that silently went back to all users and administrator rights must never
# ship.
#   velnoro_per_user_nsis_template(TEMPLATE-IN TEMPLATE-OUT)

function(velnoro_replace_in_nsis_template old new)
    string(FIND "${template}" "${old}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template (${template_in}) no longer holds\n  ${old}\n"
            "so the per-user installer cannot be made from it. Check the template "
            "against cmake/NsisPerUser.cmake.")
    endif()
    string(REPLACE "${old}" "${new}" template "${template}")
    set(template "${template}" PARENT_SCOPE)
endfunction()

function(velnoro_per_user_nsis_template template_in template_out)
    file(READ "${template_in}" template)
    velnoro_replace_in_nsis_template("RequestExecutionLevel admin" "RequestExecutionLevel user")
    velnoro_replace_in_nsis_template("SetShellVarContext all" "SetShellVarContext current")
    velnoro_replace_in_nsis_template("StrCpy $SV_ALLUSERS \"AllUsers\""
        "StrCpy $SV_ALLUSERS \"JustMe\"")
    velnoro_replace_in_nsis_template("$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
        "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@")
    velnoro_replace_in_nsis_template("HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
        "HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall")
    # The uninstaller takes away the program's own key and leaves the
    # vendor's above it, empty: removing Velnoro leaves nothing of its own.
    set(vendor_key "Software\\@CPACK_PACKAGE_VENDOR@")
    set(own_key "${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
    velnoro_replace_in_nsis_template("  DeleteRegKey /ifempty SHCTX \"${own_key}\"\n"
        "  DeleteRegKey /ifempty SHCTX \"${own_key}\"\n  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n")
    # The target goes before anything that shapes the installer's header:
    # right after the script's first line, a comment.
    string(FIND "${template}" "\n" first_line_end)
    math(EXPR rest_start "${first_line_end} + 1")
    string(SUBSTRING "${template}" 0 ${rest_start} first_line)
    string(SUBSTRING "${template}" ${rest_start} -1 rest)
    file(WRITE "${template_out}" "${first_line}Target amd64-unicode\n${rest}")
endfunction()
