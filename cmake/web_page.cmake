# The page that runs the program in a web browser: the module, the page, its terminal and the
# licences, all in the build folder, which any static host serves as it stands (`make web`);
# and arcsine-<version>-web.zip of those files (`make dist-web`, the target dist-web).
#
# The module is one script with the WebAssembly embedded, so that the page opened from a file
# loads it without a fetch, which browsers refuse to file addresses. Each run is a fresh
# instance of it (createArcsine), as each run on a terminal is a fresh process. Asyncify lets
# the program wait for a key while the page goes on; its saved stack must hold the deepest wait.
target_link_options(arcsine PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=createArcsine -sSINGLE_FILE=1 -sENVIRONMENT=web
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sFILESYSTEM=0
    -sTOTAL_STACK=1048576 -sINITIAL_MEMORY=4194304 -sALLOW_MEMORY_GROWTH=1)
set_target_properties(arcsine PROPERTIES SUFFIX .js)

# Each file copied from the source to its name in the page, its name listed in page_names.
set(page_outputs)
set(page_names arcsine.js)
set(copy_script ${CMAKE_SOURCE_DIR}/cmake/web/copy_without_source_map.cmake)
function(page_file source name)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
                     COMMAND ${CMAKE_COMMAND} -DSOURCE=${source}
                             -DDESTINATION=${CMAKE_BINARY_DIR}/${name} -P ${copy_script}
                     DEPENDS ${source} ${copy_script})
  set(page_outputs ${page_outputs} ${CMAKE_BINARY_DIR}/${name} PARENT_SCOPE)
  set(page_names ${page_names} ${name} PARENT_SCOPE)
endfunction()

foreach(file index.html page.js page.css)
  page_file(${CMAKE_SOURCE_DIR}/web/${file} ${file})
endforeach()
page_file(${CMAKE_SOURCE_DIR}/LICENSE LICENSE)
# The terminal, from the npm project in web/ (npm ci puts it there), with its licence.
set(xterm_package ${CMAKE_SOURCE_DIR}/web/node_modules/@xterm/xterm)
foreach(file lib/xterm.js css/xterm.css LICENSE)
  get_filename_component(name ${file} NAME)
  page_file(${xterm_package}/${file} xterm/${name})
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs})

set(zip_name arcsine-${PROJECT_VERSION}-web.zip)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${zip_name}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${zip_name} --format=zip -- ${page_names}
                   DEPENDS arcsine ${page_outputs}
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                   VERBATIM)
add_custom_target(dist-web DEPENDS ${CMAKE_BINARY_DIR}/${zip_name})
