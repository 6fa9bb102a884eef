# `cmake --install` on a Mac: the bundle into the applications folder, and `korvel` into the
# prefix's bin, a script that runs the bundle's executable by its absolute path. A script, not a
# symbolic link: started through a link, the executable may not find its bundle, and with it its
# identifier, its defaults domain and its login item.
#
# Included by the install script the build writes (see CMakeLists.txt beside this file), which
# sets korvel_bundle, korvel_executable_name, korvel_default_applications_dir, korvel_bin_dir and
# korvel_staging_dir. The applications folder may be given when that script is run directly, as
# the tests do, so that they never touch /Applications:
#   cmake -DCMAKE_INSTALL_PREFIX=P -DKORVEL_APPLICATIONS_DIR=P/Applications -P build/cmake_install.cmake
if(NOT DEFINED KORVEL_APPLICATIONS_DIR)
  set(KORVEL_APPLICATIONS_DIR "${korvel_default_applications_dir}")
endif()
if(NOT IS_ABSOLUTE "${KORVEL_APPLICATIONS_DIR}")
  message(FATAL_ERROR "KORVEL_APPLICATIONS_DIR is \"${KORVEL_APPLICATIONS_DIR}\": the bundle's "
    "folder must be an absolute path, such as /Applications or $HOME/Applications")
endif()
cmake_path(GET korvel_bundle FILENAME bundle_name)
set(installed_bundle "${KORVEL_APPLICATIONS_DIR}/${bundle_name}")

# The old bundle goes first, whole: a file the new build no longer has would be left inside it,
# outside its seal, and the signature would no longer verify. file(INSTALL) copies the bundle
# byte for byte, with its modes and links, so its signature holds; DESTDIR is put in front of
# absolute destinations, as for every other file.
file(REMOVE_RECURSE "$ENV{DESTDIR}${installed_bundle}")
file(INSTALL DESTINATION "${KORVEL_APPLICATIONS_DIR}" TYPE DIRECTORY USE_SOURCE_PERMISSIONS
  FILES "${korvel_bundle}")

# The executable's path in single quotes, each quote in it written as '\'', so that no character
# of a folder's name means anything to the shell.
string(REPLACE "'" "'\\''" quoted_executable
  "${installed_bundle}/Contents/MacOS/${korvel_executable_name}")
set(wrapper "${korvel_staging_dir}/korvel")
file(WRITE "${wrapper}" "#!/bin/sh
# Quorvane Lisket's command line: its executable, run from inside its bundle.
exec '${quoted_executable}' \"$@\"
")
cmake_path(ABSOLUTE_PATH korvel_bin_dir BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}")
file(INSTALL DESTINATION "${korvel_bin_dir}" TYPE PROGRAM FILES "${wrapper}")
