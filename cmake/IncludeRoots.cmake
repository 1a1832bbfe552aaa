# Each library sees only its own folder and the folders of what it links. The build tree holds
# one include root per library, in which the library's source folder is linked under the name
# its includes spell ("engine/scene/Node.h"): an include of a folder the library does not link
# is not found, so the compiler itself refuses an upward include.
#   solemill_include_root(engine engine)  ->  build/include-roots/engine/engine -> engine/
function(solemill_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
