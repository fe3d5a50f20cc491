# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the debug symbols of ORVEX_PROGRAM where debuggers look them up: by its build id.
execute_process(COMMAND readelf --notes ${ORVEX_PROGRAM} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${ORVEX_PROGRAM} has no build id to file its debug symbols under")
endif()
set(directory "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/debug/.build-id/${CMAKE_MATCH_1}")
set(symbols "${directory}/${CMAKE_MATCH_2}.debug")
file(MAKE_DIRECTORY ${directory})
execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections ${ORVEX_PROGRAM} ${symbols}
                COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${symbols} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
