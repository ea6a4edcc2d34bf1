# What the Debian package and the portable build's packages share: the maintainer, the manual
# pages, the icons' sizes and the fields that describe the program to a package manager. Included
# by Packaging.cmake and PortablePackaging.cmake, each of which sets the rest of its packages.
include_guard(GLOBAL)

set(OSTRAMEDA_PACKAGE_MAINTAINER "Gorvud <ostrameda@gorvud.example>"
    CACHE STRING "Maintainer of the packages: name and e-mail address")
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)
set(ostrameda_icon_sizes 16 24 32 48 64 128)

# The manual pages, compressed as Debian compresses them: gzip -9, without a time stamp (-n) so
# that the packages are reproducible.
find_program(OSTRAMEDA_GZIP gzip REQUIRED)
set(ostrameda_manual_pages)
foreach(page IN ITEMS ostrameda.1 ostrameda-validate.1)
    configure_file(${packaging_dir}/${page} ${generated_dir}/${page} @ONLY)
    add_custom_command(
        OUTPUT ${generated_dir}/${page}.gz
        COMMAND ${OSTRAMEDA_GZIP} -9nc ${generated_dir}/${page} > ${generated_dir}/${page}.gz
        DEPENDS ${generated_dir}/${page}
        COMMENT "Compressing the manual page ${page}"
        VERBATIM)
    list(APPEND ostrameda_manual_pages ${generated_dir}/${page}.gz)
endforeach()

set(CPACK_PACKAGE_NAME ostrameda)
set(CPACK_PACKAGE_VENDOR Gorvud)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${OSTRAMEDA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sex determination of a human scapula from its measurements")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${OSTRAMEDA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
