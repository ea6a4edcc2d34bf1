# The same sources give the same bytes, whatever folder they are built in, when, by whom and with
# what umask or locale. Included by the top-level CMakeLists.txt before any target.
#
# Time: every date a build writes is SOURCE_DATE_EPOCH, the last commit's time, exported by the
# project's scripts (scripts/source-date-epoch); the packaging steps are given
# OSTRAMEDA_SOURCE_DATE_EPOCH. The program itself carries no date: Qt's resources are written in a
# format without modification times (app/CMakeLists.txt).
include_guard(GLOBAL)

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(OSTRAMEDA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../scripts/source-date-epoch
                    OUTPUT_VARIABLE OSTRAMEDA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    message(STATUS "SOURCE_DATE_EPOCH is not set: the packages are dated by the last commit "
                   "(${OSTRAMEDA_SOURCE_DATE_EPOCH})")
endif()
if(NOT OSTRAMEDA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "SOURCE_DATE_EPOCH must be seconds since 1970, not '${OSTRAMEDA_SOURCE_DATE_EPOCH}'")
endif()

# Paths: the folders of this build are left out of debugging information, __FILE__ and the like.
# The build folder's rule comes last, so it wins where it lies inside the source folder.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

# moc's files include their headers by the name under the include path, not by a path relative to
# the build folder, which would differ between a build folder inside the sources and one outside.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)

# Windows: no link time in the PE header.
if(MINGW)
    add_link_options(-Wl,--no-insert-timestamp)
endif()

# Installed folders get 0755 whatever the umask, as Debian wants; files get their modes from
# install() already.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
