# The portable Linux flavour's folder and its three packages, all made by `cpack` in the build folder:
#   ostrameda-<version>-linux-x86_64.tar.xz   the folder, to unpack anywhere (any other Linux)
#   ostrameda-portable_<version>_amd64.deb     the folder in /opt/ostrameda with the desktop entry,
#                                              icons, manual pages and /usr/bin commands (Astra Linux SE)
#   ostrameda-<version>-1.x86_64.rpm           the same for RED OS and ALT
# The folder runs from wherever it is: the programs find their libraries through RUNPATH $ORIGIN/lib,
# Qt its plugins and translations through qt.conf, the report its faces in fonts/. It holds Qt,
# GCC's C++ run-time and the XCB utility libraries of the Debian 11 root; everything else it takes
# from the system is in tests/package/check-linux-floor's list, which every ELF file here passes.
include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/PackageCommon.cmake)
set(opt_folder /opt/ostrameda)

# The folder ------------------------------------------------------------------------------------
set_target_properties(ostrameda ostrameda-validate PROPERTIES INSTALL_RPATH "$ORIGIN/lib")
install(TARGETS ostrameda ostrameda-validate RUNTIME DESTINATION . COMPONENT folder)

# Qt's libraries under their sonames, the names the programs ask for.
get_target_property(qt_core_file Qt5::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_lib_dir ${qt_core_file} DIRECTORY)
get_filename_component(qt_prefix ${qt_lib_dir} DIRECTORY)
foreach(module IN ITEMS Core Gui Widgets PrintSupport XcbQpa)
    install(FILES ${qt_lib_dir}/libQt5${module}.so.${Qt5Core_VERSION} DESTINATION lib
            RENAME libQt5${module}.so.5 COMPONENT folder)
endforeach()
install(FILES ${qt_prefix}/plugins/platforms/libqxcb.so DESTINATION plugins/platforms COMPONENT folder)
install(FILES ${qt_prefix}/plugins/printsupport/libcupsprintersupport.so DESTINATION plugins/printsupport
        COMPONENT folder)
# Of the root: GCC 10's C++ run-time (the systems' own may be older) and the XCB utility libraries,
# whose sonames differ between the systems (Debian 10 has libxcb-util.so.0).
foreach(library IN ITEMS libstdc++.so.6 libxcb-icccm.so.4 libxcb-image.so.0 libxcb-keysyms.so.1
                         libxcb-render-util.so.0 libxcb-util.so.1)
    file(REAL_PATH ${CMAKE_SYSROOT}/usr/lib/x86_64-linux-gnu/${library} library_file)
    install(FILES ${library_file} DESTINATION lib RENAME ${library} COMPONENT folder)
endforeach()

# Qt's own dialogs in Russian, and the report's faces.
find_file(OSTRAMEDA_QTBASE_RU qtbase_ru.qm PATHS ${OSTRAMEDA_QT_TRANSLATIONS_DEBIAN_DIR} NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${OSTRAMEDA_QTBASE_RU} DESTINATION translations COMPONENT folder)
set(OSTRAMEDA_LIBERATION_DIR /usr/share/fonts/truetype/liberation2
    CACHE PATH "The Liberation 2 faces (Debian's fonts-liberation2) that the folder ships")
foreach(family IN ITEMS Mono Sans Serif)
    foreach(style IN ITEMS Regular Bold Italic BoldItalic)
        set(face ${OSTRAMEDA_LIBERATION_DIR}/Liberation${family}-${style}.ttf)
        if(NOT EXISTS ${face})
            message(FATAL_ERROR "${face} is missing (Debian's fonts-liberation2)")
        endif()
        install(FILES ${face} DESTINATION fonts COMPONENT folder)
    endforeach()
endforeach()
file(WRITE ${generated_dir}/qt.conf "[Paths]\nPrefix=.\nPlugins=plugins\nTranslations=translations\n")
install(FILES ${generated_dir}/qt.conf DESTINATION . COMPONENT folder)
install(FILES ${packaging_dir}/copyright ${packaging_dir}/changelog ${PROJECT_SOURCE_DIR}/docs/user-guide.ru.md
              ${PROJECT_SOURCE_DIR}/docs/astra.md
              ${PROJECT_SOURCE_DIR}/docs/screenshot-main-window.png ${PROJECT_SOURCE_DIR}/docs/user-guide-preview.png
        DESTINATION doc COMPONENT folder)
install(FILES /usr/share/doc/libqt5core5a/copyright DESTINATION doc RENAME qtbase.copyright COMPONENT folder)
install(FILES /usr/share/doc/fonts-liberation2/copyright DESTINATION doc RENAME fonts-liberation.copyright
        COMPONENT folder)
install(FILES ${packaging_dir}/Ostrameda.conf DESTINATION doc/examples COMPONENT folder)

# Each library and plugin finds the others in lib/; the files are stripped as the programs are. (The
# install script is read without CMP0054: a variable named like a component, folder, would
# change the component tests around each block.)
find_program(OSTRAMEDA_PATCHELF patchelf REQUIRED)
install(CODE "
    set(laid_out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    file(GLOB libraries \"\${laid_out}/lib/*.so.*\")
    file(GLOB plugins \"\${laid_out}/plugins/*/*.so\")
    foreach(file IN LISTS libraries plugins)
        execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded \${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    foreach(file IN LISTS libraries)
        execute_process(COMMAND ${OSTRAMEDA_PATCHELF} --set-rpath \\$ORIGIN \${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    foreach(file IN LISTS plugins)
        execute_process(COMMAND ${OSTRAMEDA_PATCHELF} --set-rpath \\$ORIGIN/../../lib \${file}
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
" COMPONENT folder)

# Astra Linux's closed software environment loads only ELF files that carry a signature: with
# OSTRAMEDA_ELF_SIGN naming a signing command (bsign and its options, for a vendor with a key of
# Astra's maker; docs/astra.md), every ELF file of the folder is signed here, after its last change
# and before the three packages take the same bytes. Off when unset.
install(CODE "
    if(DEFINED ENV{OSTRAMEDA_ELF_SIGN} AND NOT \"\$ENV{OSTRAMEDA_ELF_SIGN}\" STREQUAL \"\")
        set(laid_out \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
        file(GLOB elf_files \"\${laid_out}/ostrameda\" \"\${laid_out}/ostrameda-validate\" \"\${laid_out}/lib/*.so.*\"
                            \"\${laid_out}/plugins/*/*.so\")
        foreach(file IN LISTS elf_files)
            message(STATUS \"Signing \${file}\")
            execute_process(COMMAND sh -c \"\$ENV{OSTRAMEDA_ELF_SIGN} \\\"\$1\\\"\" sign \${file}
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
" COMPONENT folder)

# The system's side, for the .deb and the .rpm ------------------------------------------------
add_custom_target(packaging_docs ALL DEPENDS ${ostrameda_manual_pages})
# system_file(SOURCE FOLDER): installs SOURCE into the system's FOLDER, and lists it for the .rpm.
set(system_files)
function(system_file source folder)
    install(FILES ${source} DESTINATION ${folder} COMPONENT system)
    get_filename_component(name ${source} NAME)
    list(APPEND system_files "%attr(-,root,root) ${folder}/${name}")
    set(system_files ${system_files} PARENT_SCOPE)
endfunction()
system_file(${packaging_dir}/ostrameda.desktop /usr/share/applications)
foreach(size IN LISTS ostrameda_icon_sizes)
    system_file(${packaging_dir}/icons/hicolor/${size}x${size}/apps/ostrameda.png
                /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
foreach(page IN LISTS ostrameda_manual_pages)
    system_file(${page} /usr/share/man/man1)
endforeach()
file(MAKE_DIRECTORY ${generated_dir}/bin)
foreach(program IN ITEMS ostrameda ostrameda-validate)
    file(CREATE_LINK ${opt_folder}/${program} ${generated_dir}/bin/${program} SYMBOLIC)
    system_file(${generated_dir}/bin/${program} /usr/bin)
endforeach()

# Every file of the folder and of the system's side dated SOURCE_DATE_EPOCH, as the .deb's are:
# rpm keeps the dates it finds, which are a checkout's.
string(REGEX REPLACE "%attr\\([^)]*\\) " "" system_paths "${system_files}")
set(epoch_code "
    set(epoch \$ENV{SOURCE_DATE_EPOCH})
    if(NOT epoch)
        set(epoch ${OSTRAMEDA_SOURCE_DATE_EPOCH})
    endif()")
install(CODE "${epoch_code}
    execute_process(COMMAND find \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX} -exec touch -h -d @\${epoch} {} +
                    COMMAND_ERROR_IS_FATAL ANY)
" COMPONENT folder)
install(CODE "${epoch_code}
    foreach(path IN ITEMS ${system_paths})
        execute_process(COMMAND touch -h -d @\${epoch} \$ENV{DESTDIR}\${path} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
" COMPONENT system)

# The packages ----------------------------------------------------------------------------------
set(CPACK_PACKAGE_DESCRIPTION "A desktop tool for forensic medical experts. The expert types eleven
measurements of a scapula in millimetres; each is classified by the reference
method of L. A. Koshelev (1971), and the window counts the verdicts. The
one-page appendix to the expert's conclusion is previewed and printed.
ostrameda-validate classifies a bureau's own cases of known sex by the same table.

This build carries its own Qt 5.15 and runs on any Linux with glibc 2.28 or later
(Astra Linux SE 1.7 and 1.8, RED OS, ALT).")
set(CPACK_GENERATOR TXZ DEB RPM)
set(CPACK_PACKAGING_INSTALL_PREFIX ${opt_folder})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PortableCPackGenerators.cmake)
set(CPACK_COMPONENTS_ALL folder system)
set(CPACK_ARCHIVE_FILE_NAME ostrameda-${PROJECT_VERSION}-linux-x86_64)

# Debian's names of the libraries that the folder takes from the system (check-linux-floor's list);
# libgcc1 is Debian 10's (and Astra 1.7's) name of libgcc-s1.
set(CPACK_DEBIAN_PACKAGE_NAME ostrameda-portable)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.28), libgcc-s1 | libgcc1, zlib1g, libx11-6, libx11-xcb1, libxcb1, libxcb-randr0, libxcb-render0, libxcb-shape0, libxcb-shm0, libxcb-sync1, libxcb-xfixes0, libxcb-xinerama0, libxcb-xkb1, libxkbcommon0 (>= 0.8), libxkbcommon-x11-0 (>= 0.8), libfontconfig1, libfreetype6, libcups2")
# One Ostrameda on a system: this package and the Debian 12/13 one replace each other.
set(CPACK_DEBIAN_PACKAGE_CONFLICTS ostrameda)
set(CPACK_DEBIAN_PACKAGE_REPLACES ostrameda)
set(CPACK_DEBIAN_PACKAGE_PROVIDES ostrameda)

# rpm finds the requirements itself, by soname (each system names its packages its own way); the
# folder's own libraries are neither required from nor offered to the system.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE "Proprietary")
set(CPACK_RPM_PACKAGE_GROUP "Applications/Science")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
set(CPACK_RPM_PACKAGE_AUTOPROV OFF)
set(CPACK_RPM_PACKAGE_RELOCATABLE OFF)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /opt /usr/share/applications /usr/share/icons
    /usr/share/icons/hicolor /usr/share/man /usr/share/man/man1)
foreach(size IN LISTS ostrameda_icon_sizes)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${size}x${size}
         /usr/share/icons/hicolor/${size}x${size}/apps)
endforeach()
# CPack would mark every file installed to an absolute place a configuration file (%config): these
# are the package's own, replaced on every update (the attribute, rpm's default, only makes the
# line one CPack takes).
set(CPACK_RPM_USER_FILELIST ${system_files})
set(CPACK_RPM_COMPRESSION_TYPE xz)
# rpmbuild's own stripping would change the programs after they were laid out (and signed).
set(CPACK_RPM_SPEC_INSTALL_POST /bin/true)
set(CPACK_RPM_SPEC_MORE_DEFINE "%global __requires_exclude ^(libQt5|libstdc\\\\+\\\\+|libxcb-(icccm|image|keysyms|render-util|util)\\\\.).*$
%define _build_id_links none
%define _buildhost reproducible
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1")

include(CPack)
