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
set(SOLEMILL_WEB_FALLBACK_FONT /usr/share/fonts/opentype/unifont/unifont.otf CACHE FILEPATH
  "A font with every script, for players' names the game's own font lacks (Debian: fonts-unifont)")
# Emscripten writes into web-raw/; the page as served is web/ (tools/web/publish.py).
set(web_raw ${PROJECT_BINARY_DIR}/web-raw)
set(web_out ${PROJECT_BINARY_DIR}/web)
set(web_assets ${PROJECT_BINARY_DIR}/web-assets)
set(web_icons_dir ${PROJECT_BINARY_DIR}/web-icons)
set(web_dir ${PROJECT_SOURCE_DIR}/app/web)
set(web_tools ${PROJECT_SOURCE_DIR}/tools/web)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The sounds as Ogg Vorbis where that is smaller, the fonts cut down to the game's glyphs.
file(GLOB web_sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sounds/*.wav)
file(GLOB_RECURSE web_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*.json
  ${PROJECT_SOURCE_DIR}/game/*.cpp ${PROJECT_SOURCE_DIR}/game/*.h)
add_custom_command(
  OUTPUT ${web_assets}/made.txt
  COMMAND ${Python3_EXECUTABLE} ${web_tools}/web_assets.py --top ${PROJECT_SOURCE_DIR}
          --fonts ${SOLEMILL_WEB_FONTS} --fallback ${SOLEMILL_WEB_FALLBACK_FONT} --out ${web_assets}
  DEPENDS ${web_tools}/web_assets.py ${web_sounds} ${web_texts}
          ${SOLEMILL_WEB_FONTS}/DejaVuSans.ttf ${SOLEMILL_WEB_FONTS}/DejaVuSans-Bold.ttf
          ${SOLEMILL_WEB_FALLBACK_FONT}
  COMMENT "Making the page's sounds and fonts")
add_custom_target(solemill_web_assets DEPENDS ${web_assets}/made.txt)

file(GLOB web_sources CONFIGURE_DEPENDS ${web_dir}/*.cpp)
add_executable(solemill_web ${web_sources})
target_link_libraries(solemill_web PRIVATE solemill_window)
add_dependencies(solemill_web solemill_web_assets)
set_target_properties(solemill_web PROPERTIES
  OUTPUT_NAME index SUFFIX .html RUNTIME_OUTPUT_DIRECTORY ${web_raw})

# Emscripten's names for what the page needs: IndexedDB for the saves, the driver and the
# lifecycle reachable from the page's script, SDL2_mixer's use of the audio helpers, memory
# that grows with the sprite pictures. The packaged files are mounted at /game and /fonts.
set(web_exports _main _malloc _free _solemill_driver _solemill_set_hidden _solemill_frame_times
  _solemill_frames _solemill_touch_cancelled _solemill_touch_at)
string(REPLACE ";" "," web_exports "${web_exports}")
# In a file: the names start with `$`, which no shell or generator leaves alone.
set(web_library_functions ${PROJECT_BINARY_DIR}/web-library-functions.json)
file(WRITE ${web_library_functions} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(solemill_web PRIVATE
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sEXPORTED_FUNCTIONS=${web_exports}
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString,stringToUTF8,lengthBytesUTF8
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_library_functions}
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${web_dir}/shell.html"
  "SHELL:--exclude-file *.py"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/game/content"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets/sprites@/game/assets/sprites"
  "SHELL:--preload-file ${web_assets}/sounds@/game/assets/sounds"
  "SHELL:--preload-file ${web_assets}/fonts/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_assets}/fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# The package is rebuilt when the content, the art, the sounds or the fonts change.
file(GLOB_RECURSE web_packaged CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/content/* ${PROJECT_SOURCE_DIR}/assets/sprites/*)
set_property(TARGET solemill_web APPEND PROPERTY LINK_DEPENDS
  ${web_dir}/shell.html ${web_packaged} ${web_assets}/made.txt)

# The icons (drawn from the game's own art by the SVG rasteriser of the desktop's SDL2_image)
# for adding the game to a home screen.
set(web_icons ${web_icons_dir}/icon.svg ${web_icons_dir}/icon-180.png
  ${web_icons_dir}/icon-192.png ${web_icons_dir}/icon-512.png
  ${web_icons_dir}/icon-512-maskable.png)
add_custom_command(
  OUTPUT ${web_icons}
  COMMAND ${Python3_EXECUTABLE} ${web_tools}/make_icons.py
          ${PROJECT_SOURCE_DIR}/assets/sprites/ui/spinner.svg ${web_icons_dir}
  DEPENDS ${web_tools}/make_icons.py ${PROJECT_SOURCE_DIR}/assets/sprites/ui/spinner.svg
  COMMENT "Drawing the web app's icons")

# The page as served: files named after their content, brotli and gzip copies, the service
# worker with this build's files.
set(web_published ${PROJECT_BINARY_DIR}/web-published.txt)
add_custom_command(
  OUTPUT ${web_published}
  COMMAND ${Python3_EXECUTABLE} ${web_tools}/publish.py --out ${web_out}
          --page ${web_raw}/index.html --worker ${web_dir}/service-worker.js
          --manifest ${web_dir}/manifest.webmanifest
          ${web_raw}/index.js ${web_raw}/index.wasm ${web_raw}/index.data ${web_icons}
          ${web_assets}/fallback.otf > ${web_published}
  DEPENDS solemill_web ${web_tools}/publish.py ${web_dir}/service-worker.js
          ${web_dir}/manifest.webmanifest ${web_icons} ${web_assets}/made.txt
  COMMENT "Publishing the page")
add_custom_target(solemill_web_page ALL DEPENDS ${web_published})
