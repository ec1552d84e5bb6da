# The build id's hash: the same files give the same id whatever their listed order; an asset's bytes,
# a file's name or a new file change it; the bytes put back give the first id again. Also checks that
# this build's own id carries a hash.
#   cmake -DSCRIPT=cmake/BuildIdHash.cmake -DWORK=<scratch dir> -DBUILD_HEADER=<the build's header> -P ...
set(root ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${root}/game ${root}/assets/scenes)
file(WRITE ${root}/game/Snake.cpp "int speed = 3;\n")
file(WRITE ${root}/assets/scenes/level.json "{\"food\": 12}\n")

function(id_of list out)
  file(WRITE ${WORK}/files.txt "${list}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DFILES_LIST=${WORK}/files.txt -DBASE=base
                          -DOUTPUT=${WORK}/id.h -P ${SCRIPT} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the hash script failed (${rc})")
  endif()
  file(READ ${WORK}/id.h text)
  string(REGEX MATCH "\"base-[0-9a-f]+\"" id "${text}")
  if(NOT id MATCHES "^\"base-[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]\"$")
    message(FATAL_ERROR "no id of 16 hex digits in: ${text}")
  endif()
  set(${out} ${id} PARENT_SCOPE)
endfunction()

function(expect what a op b)
  if(op STREQUAL "same" AND NOT a STREQUAL b)
    message(FATAL_ERROR "${what}: ${a} and ${b} should be the same")
  elseif(op STREQUAL "differ" AND a STREQUAL b)
    message(FATAL_ERROR "${what}: the id stayed ${a}")
  endif()
endfunction()

set(files "game/Snake.cpp\nassets/scenes/level.json\n")
id_of("${files}" first)
id_of("${files}" again)
expect("the same files again" ${first} same ${again})
id_of("assets/scenes/level.json\ngame/Snake.cpp\n" reordered)
expect("the same files listed in another order" ${first} same ${reordered})

file(WRITE ${root}/assets/scenes/level.json "{\"food\": 13}\n")
id_of("${files}" asset)
expect("an asset changed" ${first} differ ${asset})

file(WRITE ${root}/assets/scenes/level.json "{\"food\": 12}\n")
id_of("${files}" restored)
expect("the asset put back" ${first} same ${restored})

file(RENAME ${root}/game/Snake.cpp ${root}/game/Worm.cpp)
id_of("game/Worm.cpp\nassets/scenes/level.json\n" renamed)
expect("a source renamed" ${first} differ ${renamed})
file(RENAME ${root}/game/Worm.cpp ${root}/game/Snake.cpp)

file(WRITE ${root}/assets/scenes/bonus.json "{}\n")
id_of("${files}assets/scenes/bonus.json\n" added)
expect("an asset added" ${first} differ ${added})

file(READ ${BUILD_HEADER} own)
if(NOT own MATCHES "#define WRIGGLO_BUILD_ID \"[^\"]+-[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]\"")
  message(FATAL_ERROR "this build's id carries no hash: ${own}")
endif()
file(REMOVE_RECURSE ${WORK})
