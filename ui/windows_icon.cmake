# quorvel.exe carries its icon as a resource, for Explorer and the Start menu:
# the .ico is written from the icon data at build time by a tool built for
# the build machine itself (the rest of this tree is built for Windows).
enable_language(RC)
find_program(QUORVEL_HOST_CXX NAMES c++ g++ REQUIRED)
set(icon_writer "${CMAKE_CURRENT_BINARY_DIR}/write_icon_ico")
set(icon_writer_sources
  "${CMAKE_CURRENT_SOURCE_DIR}/resources/write_icon_ico.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/resources/icon_file.cpp"
  "${CMAKE_CURRENT_SOURCE_DIR}/resources/main_icon.cpp")
add_custom_command(
  OUTPUT "${icon_writer}"
  COMMAND "${QUORVEL_HOST_CXX}" -std=c++20 -O1 "-I${PROJECT_SOURCE_DIR}" ${icon_writer_sources} -o "${icon_writer}"
  DEPENDS ${icon_writer_sources} "${CMAKE_CURRENT_SOURCE_DIR}/resources/icon_file.h"
          "${CMAKE_CURRENT_SOURCE_DIR}/resources/main_icon.h" "${PROJECT_SOURCE_DIR}/platform/core/resources.h"
  COMMENT "Building the icon writer for the build machine"
  VERBATIM)
set(icon_file "${CMAKE_CURRENT_BINARY_DIR}/quorvel.ico")
add_custom_command(
  OUTPUT "${icon_file}"
  COMMAND "${icon_writer}" "${icon_file}"
  DEPENDS "${icon_writer}"
  COMMENT "Writing the application icon as quorvel.ico"
  VERBATIM)
# The icon's resource id is IDR_MAINFRAME's, as the program loads it.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/resources/resource_ids.h")
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/resources/resource_ids.h" resource_ids)
if(NOT resource_ids MATCHES "IDR_MAINFRAME = ([0-9]+)")
  message(FATAL_ERROR "resource_ids.h names no IDR_MAINFRAME")
endif()
set(mainframe_id "${CMAKE_MATCH_1}")
set(icon_script "${CMAKE_CURRENT_BINARY_DIR}/quorvel_icon.rc")
file(WRITE "${icon_script}" "${mainframe_id} ICON \"${icon_file}\"\n")
set_source_files_properties("${icon_script}" PROPERTIES OBJECT_DEPENDS "${icon_file}")
target_sources(quorvel PRIVATE "${icon_script}")
