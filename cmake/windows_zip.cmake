# The file a Windows user downloads, arcsine-<version>-win64.zip (`make dist-windows`, or the
# target dist of a Windows build): the program stripped, which needs nothing beside it, a
# README for Windows, the licence and the changelog, the texts with Windows' CR LF line ends.
set(zip_name arcsine-${PROJECT_VERSION}-win64)
set(zip_texts ${CMAKE_BINARY_DIR}/${zip_name}-texts)
configure_file(packaging/windows/README.txt ${zip_texts}/README.txt @ONLY NEWLINE_STYLE DOS)
configure_file(LICENSE ${zip_texts}/LICENSE.txt @ONLY NEWLINE_STYLE DOS)
configure_file(CHANGELOG.md ${zip_texts}/CHANGELOG.txt @ONLY NEWLINE_STYLE DOS)

set(zip_folder ${CMAKE_BINARY_DIR}/${zip_name})
set(zip_files arcsine.exe README.txt LICENSE.txt CHANGELOG.txt)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${zip_name}.zip
                   COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}
                   COMMAND ${CMAKE_COMMAND} -E copy_directory ${zip_texts} ${zip_folder}
                   COMMAND ${CMAKE_STRIP} -o ${zip_folder}/arcsine.exe $<TARGET_FILE:arcsine>
                   COMMAND ${CMAKE_COMMAND} -E chdir ${zip_folder}
                           ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/${zip_name}.zip
                           --format=zip -- ${zip_files}
                   DEPENDS arcsine ${zip_texts}/README.txt ${zip_texts}/LICENSE.txt
                           ${zip_texts}/CHANGELOG.txt
                   VERBATIM)
add_custom_target(dist DEPENDS ${CMAKE_BINARY_DIR}/${zip_name}.zip)
