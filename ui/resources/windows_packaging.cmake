# The Windows packages, made with every Windows build: a zip of the four
# programs with the README and the licence (as .txt, with Windows' line ends),
# and the installer that makensis (Debian's nsis) makes of the same files.

set(QUORVEL_FILE_VERSION "${PROJECT_VERSION}")
set(QUORVEL_STAGE "${CMAKE_BINARY_DIR}/package/Quorvel")
set(QUORVEL_ZIP "${CMAKE_BINARY_DIR}/quorvel-${PROJECT_VERSION}-windows-x64.zip")
set(QUORVEL_INSTALLER "${CMAKE_BINARY_DIR}/quorvel-${PROJECT_VERSION}-setup.exe")
configure_file("${CMAKE_CURRENT_LIST_DIR}/quorvel.nsi.in" "${CMAKE_BINARY_DIR}/package/quorvel.nsi" @ONLY)

find_program(QUORVEL_MAKENSIS makensis REQUIRED)
find_program(QUORVEL_ZIP_PROGRAM zip REQUIRED)
add_custom_command(
  OUTPUT "${QUORVEL_ZIP}" "${QUORVEL_INSTALLER}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QUORVEL_STAGE}" "${QUORVEL_ZIP}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${QUORVEL_STAGE}"
  COMMAND "${CMAKE_COMMAND}" -E copy $<TARGET_FILE:quorvel> $<TARGET_FILE:quorvel-render> $<TARGET_FILE:quorvel-repeat>
          $<TARGET_FILE:quorvel-edit> "${QUORVEL_STAGE}"
  COMMAND sed "s/$/\\r/" "${PROJECT_SOURCE_DIR}/README.md" > "${QUORVEL_STAGE}/README.txt"
  COMMAND sed "s/$/\\r/" "${PROJECT_SOURCE_DIR}/LICENSE" > "${QUORVEL_STAGE}/LICENSE.txt"
  COMMAND "${CMAKE_COMMAND}" -E chdir "${CMAKE_BINARY_DIR}/package" "${QUORVEL_ZIP_PROGRAM}" -q -X -r "${QUORVEL_ZIP}" Quorvel
  COMMAND "${QUORVEL_MAKENSIS}" -V2 "${CMAKE_BINARY_DIR}/package/quorvel.nsi"
  DEPENDS quorvel quorvel-render quorvel-repeat quorvel-edit "${PROJECT_SOURCE_DIR}/README.md" "${PROJECT_SOURCE_DIR}/LICENSE"
          "${CMAKE_CURRENT_LIST_DIR}/quorvel.nsi.in"
  COMMENT "Making the Windows zip and installer"
  VERBATIM)
add_custom_target(quorvel_windows_packages ALL DEPENDS "${QUORVEL_ZIP}" "${QUORVEL_INSTALLER}")
