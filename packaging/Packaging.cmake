# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration, documentation and the Debian package (./dev package).

# The id of the desktop entry and of the AppStream metadata that describes it.
set(ORVEX_APP_ID eu.orvex_scan.orvexscan)
set(ORVEX_DOC_DIR share/doc/orvex-scan)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ORVEX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${ORVEX_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 48 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/orvex-scan-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME orvex-scan.png)
endforeach()

# A release is what CHANGELOG.md names; its date heads the manual page.
file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ORVEX_RELEASES REGEX "^## \\[[0-9.]+\\] - [0-9-]+$")
list(GET ORVEX_RELEASES 0 ORVEX_NEWEST_RELEASE)
string(REGEX REPLACE "^## \\[([0-9.]+)\\] - ([0-9-]+)$" "\\1;\\2" ORVEX_NEWEST_RELEASE "${ORVEX_NEWEST_RELEASE}")
list(GET ORVEX_NEWEST_RELEASE 0 ORVEX_RELEASE_VERSION)
list(GET ORVEX_NEWEST_RELEASE 1 ORVEX_RELEASE_DATE)
if(NOT ORVEX_RELEASE_VERSION STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "CHANGELOG.md has no entry for version ${PROJECT_VERSION}")
endif()

# The manual page and the changelog are installed compressed, reproducibly (no name, no time).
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
add_custom_target(orvex-docs ALL DEPENDS ${ORVEX_COMPRESSED_DOCS})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/orvex-scan.1.gz DESTINATION share/man/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION ${ORVEX_DOC_DIR})


set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvex-scan)
set(CPACK_PACKAGE_VENDOR "Orvex Scan developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Client register, scan and therapy programmes for frequency therapy")
set(CPACK_PACKAGE_FILE_NAME "orvex-scan_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvex Scan developers <packages@orvex-scan.eu>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The platform plugins and the translations of the standard dialogs are not found by shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The Windows companion programs start through wine; the program itself works without it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "wine")
include(CPack)
