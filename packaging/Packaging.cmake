# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration, documentation and the Debian package (./dev package), laid out as Debian's
# own desktop packages are.

# The id of the desktop entry and of the AppStream metadata that describes it.
set(ORVEX_APP_ID eu.orvex_scan.orvexscan)
set(ORVEX_DOC_DIR share/doc/orvex-scan)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ORVEX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ORVEX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/orvex-scan-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME orvex-scan.png)
endforeach()

# The two fields of a changelog's newest entry that pattern's groups capture.
function(orvex_newest_entry changelog pattern first second)
    file(STRINGS ${changelog} entries REGEX "${pattern}")
    list(GET entries 0 newest)
    string(REGEX MATCH "${pattern}" newest "${newest}")
    set(${first} ${CMAKE_MATCH_1} PARENT_SCOPE)
    set(${second} ${CMAKE_MATCH_2} PARENT_SCOPE)
endfunction()

# A release is what CHANGELOG.md names; its date heads the manual page. The package's version is
# the newest entry of its Debian changelog, as dpkg takes it.
orvex_newest_entry(${PROJECT_SOURCE_DIR}/CHANGELOG.md "^## \\[([0-9.]+)\\] - ([0-9-]+)$"
                   ORVEX_RELEASE_VERSION ORVEX_RELEASE_DATE)
orvex_newest_entry(${PROJECT_SOURCE_DIR}/packaging/debian/changelog "^orvex-scan \\(([^-]+)-([^)]+)\\)"
                   ORVEX_DEBIAN_UPSTREAM ORVEX_DEBIAN_REVISION)
if(NOT ORVEX_RELEASE_VERSION STREQUAL PROJECT_VERSION OR NOT ORVEX_DEBIAN_UPSTREAM STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md and packaging/debian/changelog must both have an entry for "
                        "version ${PROJECT_VERSION}")
endif()

# The manual page and the changelogs are installed compressed, reproducibly (no name, no time).
configure_file(${PROJECT_SOURCE_DIR}/packaging/orvex-scan.1.in ${CMAKE_CURRENT_BINARY_DIR}/orvex-scan.1 @ONLY)
set(ORVEX_COMPRESSED_DOCS)
function(orvex_compress source output)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${output}
                       COMMAND gzip -9nc ${source} > ${CMAKE_CURRENT_BINARY_DIR}/${output}
                       DEPENDS ${source} VERBATIM)
    set(ORVEX_COMPRESSED_DOCS ${ORVEX_COMPRESSED_DOCS} ${CMAKE_CURRENT_BINARY_DIR}/${output} PARENT_SCOPE)
endfunction()
orvex_compress(${CMAKE_CURRENT_BINARY_DIR}/orvex-scan.1 orvex-scan.1.gz)
orvex_compress(${PROJECT_SOURCE_DIR}/CHANGELOG.md changelog.gz)
orvex_compress(${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog.Debian.gz)
add_custom_target(orvex-docs ALL DEPENDS ${ORVEX_COMPRESSED_DOCS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvex-scan.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
              ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${ORVEX_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/orvex-scan.lintian-overrides
        DESTINATION share/lintian/overrides RENAME orvex-scan)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex-scan)
set(CPACK_PACKAGE_VENDOR "Orvex Scan developers")
# The synopsis, then what the program does, for whom, and what it works with.
set(CPACK_DEBIAN_UNSPECIFIED_DESCRIPTION
"client register, scan and therapy programs for frequency therapy
Orvex Scan is a desktop program for practitioners of frequency therapy. It
keeps a register of clients, persons or animals, and runs a scan that gives
every frequency of five bands a strength in per cent. It keeps each client's
newest measurements, lists and draws the findings, shows a client's progress
over time, looks frequencies up in a pathogen list, and composes a therapy
program of frequencies with minutes.

The therapy program is exported as text and CSV files that companion programs
and frequency generators read, with a protocol and a printable report. The
data is kept in Windows-style folders inside a Wine prefix, shared with the
Windows companion programs of the same family, which the program starts
through Wine. A whole practice is backed up into one zip archive and restored
from it.

Every text is in Czech, English, German, Swedish and Russian.")
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ORVEX_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvex Scan developers <packages@orvex-scan.eu>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.orvex-scan.eu/)
# Two packages, as Debian builds them: the program, stripped, and its debug symbols. What is
# installed without a component is the program.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL Unspecified dbgsym)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_NAME orvex-scan)
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_SHLIBDEPS ON)
# The platform plugins and the translations of the standard dialogs are not found by shlibdeps.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The Windows companion programs start through wine; the program itself works without it.
set(CPACK_DEBIAN_UNSPECIFIED_PACKAGE_RECOMMENDS "wine")
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips: the compiler's notes go too.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/orvex-scan\"
                                  COMMAND_ERROR_IS_FATAL ANY)
              endif()")

set(CPACK_DEBIAN_DBGSYM_PACKAGE_NAME orvex-scan-dbgsym)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_DBGSYM_PACKAGE_DEPENDS "orvex-scan (= ${PROJECT_VERSION}-${ORVEX_DEBIAN_REVISION})")
set(CPACK_DEBIAN_DBGSYM_DESCRIPTION "debug symbols for orvex-scan")
install(CODE "set(ORVEX_PROGRAM \"$<TARGET_FILE:orvex-scan>\")
              include(\"${PROJECT_SOURCE_DIR}/packaging/DebugSymbols.cmake\")"
        COMPONENT dbgsym)
# Its documentation is the program's.
file(CREATE_LINK orvex-scan ${CMAKE_CURRENT_BINARY_DIR}/orvex-scan-dbgsym SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvex-scan-dbgsym DESTINATION share/doc COMPONENT dbgsym)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
