# Installs the build into a scratch root and validates it as a software centre
# reads it: the metadata, the desktop entry it launches and the icon, by one id.
#   cmake -DBUILD_DIR=... -DROOT=... -DAPPSTREAMCLI=... -DSOURCE_DIR=... -P validate_install.cmake
file(REMOVE_RECURSE "${ROOT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${ROOT} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  OUTPUT_QUIET
  RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${ROOT} RESULT_VARIABLE valid)
if(NOT valid EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree found faults in the installed tree")
endif()

# The licence: GPL version 3 or later, in the metadata a software centre shows
# and in the copyright file a Debian system keeps for every package.
file(READ "${ROOT}/usr/share/metainfo/de.quadrilo.Quadrilo.metainfo.xml" metainfo)
if(NOT metainfo MATCHES "<project_license>GPL-3.0-or-later</project_license>")
  message(FATAL_ERROR "the metadata names no licence GPL-3.0-or-later")
endif()
set(copyright "${ROOT}/usr/share/doc/quadrilo/copyright")
if(NOT EXISTS "${copyright}")
  message(FATAL_ERROR "no copyright file at /usr/share/doc/quadrilo/copyright")
endif()
file(READ "${copyright}" text)
if(NOT text MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT text MATCHES "\nFiles: \\*\nCopyright: [^\n]+\nLicense: GPL-3\\+\n"
   OR NOT text MATCHES "\nLicense: GPL-3\\+\n This program is free software"
   OR NOT text MATCHES "either version 3 of the License, or\n \\(at your option\\) any later version")
  message(FATAL_ERROR "the copyright file is not Debian's machine-readable format for GPL-3+")
endif()
file(READ "${SOURCE_DIR}/LICENSE" license LIMIT 200)
if(NOT license MATCHES "GNU GENERAL PUBLIC LICENSE\n +Version 3, 29 June 2007")
  message(FATAL_ERROR "LICENSE does not hold the GNU General Public License, version 3")
endif()
