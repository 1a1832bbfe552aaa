# Each library sees only its own folder and the folders of what it links. The build tree holds
# one include root per library, in which the library's source folder is linked under the name
# its includes spell ("engine/scene/Node.h"): an include of a folder the library does not link
# is not found, so the compiler itself refuses an upward include.
#   solemill_include_root(engine engine EXCEPT backends)
#     ->  build/include-roots/engine/engine/<each entry of engine/ but backends> -> engine/...
#   solemill_include_root(game_rules game/rules)
#     ->  build/include-roots/game_rules/game/rules -> game/rules/
# With EXCEPT, the folder's entries are linked one by one, all but the ones named, so a library
# whose folder holds another library's (the engine and its backends) does not see that one.
# PRIVATE makes a second root the library alone sees (its internals), under `<target>-private`.
function(solemill_include_root target folder)
  cmake_parse_arguments(PARSE_ARGV 2 root "PRIVATE" "" "EXCEPT")
  set(scope PUBLIC)
  set(name ${target})
  if(root_PRIVATE)
    set(scope PRIVATE)
    set(name ${target}-private)
  endif()
  set(root ${PROJECT_BINARY_DIR}/include-roots/${name})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(root_EXCEPT)
    # A root made before as one link of the whole folder gives way to a folder of links.
    if(IS_SYMLINK ${link})
      file(REMOVE ${link})
    endif()
    file(MAKE_DIRECTORY ${link})
    file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
         ${PROJECT_SOURCE_DIR}/${folder}/*)
    foreach(entry IN LISTS entries)
      if(entry IN_LIST root_EXCEPT)
        if(IS_SYMLINK ${link}/${entry})
          file(REMOVE ${link}/${entry})
        endif()
      else()
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder}/${entry} ${link}/${entry} SYMBOLIC)
      endif()
    endforeach()
  else()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
