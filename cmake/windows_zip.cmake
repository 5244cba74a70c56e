# The file a Windows user downloads, arcsine-<version>-win64.zip (`make dist-windows`, or the
# target dist of a Windows build): the program stripped, which needs nothing beside it, a
# README for Windows, the licence and the changelog, the texts with Windows' CR LF line ends.
set(zip_name arcsine-${PROJECT_VERSION}-win64)
set(zip_texts ${CMAKE_BINARY_DIR}/${zip_name}-texts)
# Each text of the sources and its name in the zip.
set(text_sources packaging/windows/README.txt LICENSE CHANGELOG.md)
set(text_names README.txt LICENSE.txt CHANGELOG.txt)
set(text_files)
foreach(source name IN ZIP_LISTS text_sources text_names)
  configure_file(${source} ${zip_texts}/${name} @ONLY NEWLINE_STYLE DOS)
  list(APPEND text_files ${zip_texts}/${name})
endforeach()

set(zip_folder ${CMAKE_BINARY_DIR}/${zip_name})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${zip_name}.zip
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${zip_texts} ${zip_folder}
                   COMMAND ${CMAKE_STRIP} -o ${zip_folder}/arcsine.exe $<TARGET_FILE:arcsine>
                   COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
                           ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${zip_name}.zip
                           --format=zip -- arcsine.exe ${text_names}
                   DEPENDS arcsine ${text_files}
                   VERBATIM)
add_custom_target(dist DEPENDS ${CMAKE_BINARY_DIR}/${zip_name}.zip)
