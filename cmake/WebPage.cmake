# The web page, built into ${CMAKE_BINARY_DIR}/dist: index.html, the game (quillfall.js, .wasm,
# and .data, its files), the web app manifest with its icons, and the service worker that
# keeps them all for play without a network. Included from src/app/CMakeLists.txt.
set(QF_WEB_DIST ${CMAKE_BINARY_DIR}/dist)
# Icons the desktop build draws (quillfall --icon), one per size the manifest names.
set(QF_WEB_ICONS "" CACHE PATH "Folder holding icon-192.png and icon-512.png drawn by the native quillfall --icon")
if(NOT QF_WEB_ICONS OR NOT EXISTS ${QF_WEB_ICONS}/icon-192.png OR NOT EXISTS ${QF_WEB_ICONS}/icon-512.png)
  message(FATAL_ERROR "QF_WEB_ICONS must name a folder with icon-192.png and icon-512.png (scripts/web.sh draws them)")
endif()

# The typeface cut down to what the game can show: every character of its text tables and
# authored content, all of printable ASCII, and the punctuation and digits of both scripts.
# The whole face is 5.2 MB (2.3 MB gzipped), mostly Chinese the game never writes.
set(QF_WEB_FONT ${CMAKE_BINARY_DIR}/web-font/game-font.ttf)
file(GLOB QF_WEB_TEXTS CONFIGURE_DEPENDS ${QF_CONTENT_DIR}/*.csv ${QF_CONTENT_DIR}/*.json)
string(REPLACE ";" "|" qf_web_texts "${QF_WEB_TEXTS}")
add_custom_command(OUTPUT ${QF_WEB_FONT}
  COMMAND ${CMAKE_COMMAND} -DFONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc -DOUT=${QF_WEB_FONT}
          -DTEXTS=${qf_web_texts} -P ${CMAKE_SOURCE_DIR}/cmake/WebFont.cmake
  DEPENDS ${QF_WEB_TEXTS} ${CMAKE_SOURCE_DIR}/cmake/WebFont.cmake
  COMMENT "Cutting the typeface down to the game's characters"
  VERBATIM)
add_custom_target(quillfall-web-font DEPENDS ${QF_WEB_FONT})

add_executable(quillfall ${CMAKE_CURRENT_SOURCE_DIR}/WebMain.cpp)
target_link_libraries(quillfall PRIVATE qf_app)
add_dependencies(quillfall quillfall-web-font)
set_target_properties(quillfall PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QF_WEB_DIST})
# SDL's audio resumes the browser's AudioContext on the first touch through these; a self-built
# SDL does not pull them in by itself, and opening the device would throw. Their names start
# with "$", which no generator passes through to the linker unharmed: a response file does.
file(WRITE ${CMAKE_BINARY_DIR}/web-link.rsp
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall,$getWasmTableEntry\n")
# The font goes where the desktop finds its packaged face, so the font locator is the same.
target_link_options(quillfall PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_qf_page_command
  -sEXPORTED_RUNTIME_METHODS=ccall
  @${CMAKE_BINARY_DIR}/web-link.rsp
  "SHELL:--preload-file ${QF_CONTENT_DIR}@${QF_CONTENT_DIR}"
  "SHELL:--preload-file ${QF_WEB_FONT}@/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
set_property(TARGET quillfall APPEND PROPERTY LINK_DEPENDS ${QF_WEB_FONT})

# The page's own files, and the service worker's list of what to keep, named after a digest
# of the game so that a new build replaces the kept copy.
set(QF_WEB_PAGE_FILES ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_SOURCE_DIR}/web/sw.js
                      ${CMAKE_SOURCE_DIR}/web/manifest.webmanifest)
add_custom_command(TARGET quillfall POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/web -DDIST=${QF_WEB_DIST} -DICONS=${QF_WEB_ICONS}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebDist.cmake
  COMMENT "Laying out the page in ${QF_WEB_DIST}"
  VERBATIM)
set_property(TARGET quillfall APPEND PROPERTY LINK_DEPENDS ${QF_WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/WebDist.cmake)
