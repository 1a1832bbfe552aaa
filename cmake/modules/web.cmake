# The game in a phone's browser: the web host (app/web) built with Emscripten into web/ of the
# build folder (index.html, .js, .wasm, and .data with the content, the art, the sounds and
# the font), with its manifest and icons. scripts/web builds the libraries and configures this;
# docs/web.md tells the whole story. Nothing here for a desktop build.
if(NOT EMSCRIPTEN)
  return()
endif()

# SDL2_image's package asks for libpng even where stb_image reads the PNGs (as here): it gets
# an empty stand-in, as nothing of libpng is linked.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
# The libraries built for the web are static; the backend links them by their usual names.
foreach(library SDL2 SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} REQUIRED)
  if(NOT TARGET ${library}::${library} AND TARGET ${library}::${library}-static)
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()

# The desktop program has no use on a page.
set_target_properties(solemill PROPERTIES EXCLUDE_FROM_ALL ON)

set(SOLEMILL_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH
  "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf (Debian: fonts-dejavu-core)")
set(web_out ${PROJECT_BINARY_DIR}/web)
set(web_dir ${PROJECT_SOURCE_DIR}/app/web)

file(GLOB web_sources CONFIGURE_DEPENDS ${web_dir}/*.cpp)
add_executable(solemill_web ${web_sources})
target_link_libraries(solemill_web PRIVATE solemill_window)
set_target_properties(solemill_web PROPERTIES
  OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${web_out})

# Emscripten's names for what the page needs: IndexedDB for the saves, the driver and the
# lifecycle reachable from the page's script, SDL2_mixer's use of the audio helpers, memory
# that grows with the sprite pictures. The packaged files are mounted at /game and /fonts.
set(web_exports _main _malloc _free _solemill_driver _solemill_set_hidden _solemill_frame_times
  _solemill_frames)
string(REPLACE ";" "," web_exports "${web_exports}")
# In a file: the names start with `$`, which no shell or generator leaves alone.
set(web_library_functions ${PROJECT_BINARY_DIR}/web-library-functions.json)
file(WRITE ${web_library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(solemill_web PRIVATE
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=${web_exports}
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_functions}
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--exclude-file *.py"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/game/content"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/game/assets"
  "SHELL:--preload-file ${SOLEMILL_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${SOLEMILL_WEB_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The package is rebuilt when the content or the art changes.
file(GLOB_RECURSE web_packaged CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/content/* ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET solemill_web APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${web_packaged})

# The manifest and the icons (drawn from the game's own art by the SVG rasteriser of the
# desktop's SDL2_image) for adding the game to a home screen.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(web_icons ${web_out}/icon.svg ${web_out}/icon-180.png ${web_out}/icon-192.png
  ${web_out}/icon-512.png ${web_out}/icon-512-maskable.png)
add_custom_command(
  OUTPUT ${web_icons}
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/web/make_icons.py
          ${PROJECT_SOURCE_DIR}/assets/sprites/ui/spinner.svg ${web_out}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/web/make_icons.py ${PROJECT_SOURCE_DIR}/assets/sprites/ui/spinner.svg
  COMMENT "Drawing the web app's icons")
add_custom_command(
  OUTPUT ${web_out}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${web_dir}/manifest.webmanifest ${web_out}/
  DEPENDS ${web_dir}/manifest.webmanifest)
add_custom_target(solemill_web_page ALL DEPENDS ${web_icons} ${web_out}/manifest.webmanifest)
