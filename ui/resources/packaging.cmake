# The Debian package of the program, quorvel-render and quorvel-repeat:
# cpack -G DEB in the build folder. The version is the project's.

set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repeats drawing commands of AGI picture resources")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel opens an AGI picture resource, lists its drawing commands and inserts shifted copies of a selected command behind it, then writes the picture back. quorvel-render draws a picture's visual and priority screens into PNG images from the command line, and quorvel-repeat makes the same copies as the window's Repeat from the command line.")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <quorvel@localhost>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")

find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libpng16-16, libstdc++6")
endif()

# The package's copyright file in Debian's machine-readable format, with the
# whole licence of LICENSE as its licence paragraph: each line indented by one
# space, an empty line written as " .".
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" quorvel_licence)
string(REGEX REPLACE "\n+$" "" quorvel_licence "${quorvel_licence}")
string(REPLACE "\n" "\n " quorvel_licence " ${quorvel_licence}")
string(REPLACE "\n \n" "\n .\n" quorvel_licence "${quorvel_licence}")
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/copyright" @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quorvel
Upstream-Contact: @CPACK_PACKAGE_CONTACT@

Files: *
Copyright: 2026 The Quorvel developers
License: GPL-3+

License: GPL-3+
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT
 ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS
 FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 The text of the GNU General Public License version 3 follows.
 .
@quorvel_licence@
")
install(FILES "${CMAKE_BINARY_DIR}/copyright" DESTINATION share/doc/quorvel)
