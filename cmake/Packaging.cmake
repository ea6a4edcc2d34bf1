# Installation and the Debian package of the program and of ostrameda-validate (`cpack -G DEB` in
# the build folder gives ostrameda_<version>_<arch>.deb). Included by the top-level CMakeLists.txt after the targets exist.
#
# Only for Linux: the Windows build ships ostrameda.exe and ostrameda-validate.exe by other means.
include_guard(GLOBAL)
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake)
set(docdir share/doc/ostrameda)

# The changelog's newest entry names the version being packaged; a stale one would describe
# another release.
file(STRINGS ${packaging_dir}/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^ostrameda \\(${PROJECT_VERSION}\\) ")
    message(WARNING "packaging/changelog does not begin with an entry for version ${PROJECT_VERSION}")
endif()

# The changelog, compressed as the manual pages are.
add_custom_command(
    OUTPUT ${generated_dir}/changelog.gz
    COMMAND ${OSTRAMEDA_GZIP} -9nc ${packaging_dir}/changelog > ${generated_dir}/changelog.gz
    DEPENDS ${packaging_dir}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(packaging_docs ALL DEPENDS ${generated_dir}/changelog.gz ${ostrameda_manual_pages})

install(TARGETS ostrameda ostrameda-validate RUNTIME DESTINATION bin)
install(FILES ${packaging_dir}/ostrameda.desktop DESTINATION share/applications)
foreach(size IN LISTS ostrameda_icon_sizes)
    install(FILES ${packaging_dir}/icons/hicolor/${size}x${size}/apps/ostrameda.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${ostrameda_manual_pages} DESTINATION share/man/man1)
install(FILES ${packaging_dir}/copyright ${generated_dir}/changelog.gz DESTINATION ${docdir})
# The user guide with the pictures it shows, side by side as in docs/.
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.ru.md ${PROJECT_SOURCE_DIR}/docs/screenshot-main-window.png
              ${PROJECT_SOURCE_DIR}/docs/user-guide-preview.png
        DESTINATION ${docdir})
install(FILES ${packaging_dir}/Ostrameda.conf DESTINATION ${docdir}/examples)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)

# The extended description under the summary line; CPack indents it as control files want.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A desktop tool for forensic medical experts. The expert types eleven
measurements of a scapula in millimetres; each is classified by the reference
method of L. A. Koshelev (1971) as definitely or probably male, undetermined,
probably or definitely female, and the window counts the verdicts. The
one-page appendix to the expert's conclusion is previewed and printed.

A second program, ostrameda-validate, classifies a bureau's own cases of
known sex (a CSV table from Excel or LibreOffice) by the same table and
reports how often each verdict is wrong, with 95 % confidence intervals.

The programs' texts are Russian.")
# Qt and the C++ run-time as dpkg-shlibdeps finds them, and two fonts. The report's: Liberation
# Mono stands in for Courier New with the same advance, so the page's columns line up. Qt's own
# dialogs (print, page setup) take the system's sans-serif face, and with only the Liberation
# faces installed fontconfig answers that with Liberation Mono: DejaVu Sans, proportional and with
# Cyrillic, is what it picks first. A dependency, not a recommendation, since a minimal system
# installed without recommends lacks it just the same.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
# Qt's Russian dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${OSTRAMEDA_QT_TRANSLATIONS_DEBIAN_PACKAGE})

include(CPack)
