# The Bitcoin address that the notice strip shows, and what its QR picture
# encodes. Both are build settings, empty unless a build gives them:
#   cmake -DVELNORO_DONATION_ADDRESS=<address> [-DVELNORO_DONATION_QR_CONTENT=<content>]
# The address is checked here, when the build is configured, so that a
# mistyped one never reaches a donor. The project owns no address: without
# one, the notice's address line says so, and the QR picture carries the
# same sentence, which no wallet takes for a payment.
set(VELNORO_DONATION_ADDRESS "" CACHE STRING
    "Bitcoin address (P2PKH, P2SH or SegWit, mainnet) shown on the notice strip; empty for none")
set(VELNORO_DONATION_QR_CONTENT "" CACHE STRING
    "What the notice strip's QR picture encodes; empty for the BIP 21 URI bitcoin:<address>")
set(VELNORO_NO_DONATION_ADDRESS_LINE "Ĉi tiu versio ne havas adreson por donacoj.")

# Earlier builds showed BIP 173's example address by default; its private key
# is public, so that anyone can take what is sent to it. A build folder that
# still holds it shows no address instead.
set(bip173_example "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4")
if(VELNORO_DONATION_ADDRESS STREQUAL bip173_example)
    message(WARNING "VELNORO_DONATION_ADDRESS was ${bip173_example}, BIP 173's example address, "
        "whose private key is public: this build shows no donation address. Set your own with "
        "-DVELNORO_DONATION_ADDRESS=<your Bitcoin address>.")
    set(VELNORO_DONATION_ADDRESS "" CACHE STRING
        "Bitcoin address (P2PKH, P2SH or SegWit, mainnet) shown on the notice strip; empty for none"
        FORCE)
endif()

if(VELNORO_DONATION_ADDRESS STREQUAL "")
    if(NOT VELNORO_DONATION_QR_CONTENT STREQUAL "")
        message(FATAL_ERROR "VELNORO_DONATION_QR_CONTENT is set, but VELNORO_DONATION_ADDRESS is "
            "not: the QR picture would offer what the notice does not show. Set the address too, "
            "or leave both empty.")
    endif()
    set(VELNORO_DONATION_LINE "${VELNORO_NO_DONATION_ADDRESS_LINE}")
    set(VELNORO_DONATION_URI "${VELNORO_NO_DONATION_ADDRESS_LINE}")
elseif(VELNORO_DONATION_QR_CONTENT STREQUAL "")
    set(VELNORO_DONATION_LINE "${VELNORO_DONATION_ADDRESS}")
    set(VELNORO_DONATION_URI "bitcoin:${VELNORO_DONATION_ADDRESS}")
else()
    set(VELNORO_DONATION_LINE "${VELNORO_DONATION_ADDRESS}")
    set(VELNORO_DONATION_URI "${VELNORO_DONATION_QR_CONTENT}")
endif()

# A cross-build cannot run what it compiles: it runs the check that a native
# build of the same source made.
if(CMAKE_CROSSCOMPILING)
    set(VELNORO_HOST_TOOLS_DIR "" CACHE PATH
        "tools/donation of a native build of this source, whose tools run on this machine")
    if(NOT EXISTS "${VELNORO_HOST_TOOLS_DIR}/velnoro-check-address"
       OR NOT EXISTS "${VELNORO_HOST_TOOLS_DIR}/velnoro-make-qr")
        message(FATAL_ERROR "Cross-building needs the build-time tools of a native build: "
            "build the targets velnoro-check-address and velnoro-make-qr natively and set "
            "-DVELNORO_HOST_TOOLS_DIR=<native build>/tools/donation.")
    endif()
endif()

function(velnoro_check_donation_settings)
    if(VELNORO_DONATION_ADDRESS STREQUAL "")
        return()
    endif()
    set(checked "${VELNORO_DONATION_ADDRESS} ${VELNORO_DONATION_URI}")
    if(VELNORO_DONATION_CHECKED STREQUAL checked)
        return()
    endif()
    if(CMAKE_CROSSCOMPILING)
        execute_process(
            COMMAND "${VELNORO_HOST_TOOLS_DIR}/velnoro-check-address"
                    "${VELNORO_DONATION_ADDRESS}" "${VELNORO_DONATION_URI}"
            RESULT_VARIABLE run_result OUTPUT_VARIABLE run_output ERROR_VARIABLE run_output)
        set(compile_result TRUE)
    else()
        velnoro_compile_and_run_address_check()
    endif()
    if(NOT compile_result)
        message(FATAL_ERROR "Could not build the donation address check:\n${compile_output}")
    endif()
    if(NOT run_result EQUAL 0)
        string(STRIP "${run_output}" run_output)
        message(FATAL_ERROR "${run_output}\n"
            "Set a correct one with -DVELNORO_DONATION_ADDRESS=<your Bitcoin address>.")
    endif()
    set(VELNORO_DONATION_CHECKED "${checked}" CACHE INTERNAL "donation settings last checked")
endfunction()

macro(velnoro_compile_and_run_address_check)
    set(dir "${PROJECT_SOURCE_DIR}/tools/donation")
    try_run(run_result compile_result
        "${PROJECT_BINARY_DIR}/donation-check"
        SOURCES "${dir}/check_address.cpp" "${dir}/bitcoinaddress.cpp"
        LINK_LIBRARIES Qt6::Core
        CXX_STANDARD 17
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE run_output
        ARGS "${VELNORO_DONATION_ADDRESS}" "${VELNORO_DONATION_URI}"
    )
endmacro()

velnoro_check_donation_settings()
