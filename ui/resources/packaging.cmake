# The Debian package of the program and of quorvel-render: cpack -G DEB in the
# build folder. The version is the file version of the version resource.

file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/version.h" quorvel_version_line
     REGEX "\\.fileVersionText = \"[0-9]+, [0-9]+, [0-9]+, [0-9]+\"")
if(NOT quorvel_version_line MATCHES "\"([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)\"")
  message(FATAL_ERROR "No file version text in ${CMAKE_CURRENT_LIST_DIR}/version.h")
endif()
set(CPACK_PACKAGE_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")

set(CPACK_PACKAGE_NAME quorvel)
set(CPACK_PACKAGE_VENDOR "The Quorvel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Repeats drawing commands of AGI picture resources")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvel opens an AGI picture resource, lists its drawing commands and inserts shifted copies of a selected command behind it, then writes the picture back. quorvel-render draws a picture's visual and priority screens into PNG images from the command line.")
set(CPACK_PACKAGE_CONTACT "The Quorvel developers <quorvel@localhost>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

find_program(QUORVEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(QUORVEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libpng16-16, libstdc++6")
endif()
