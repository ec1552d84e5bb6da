# Helpers shared by every folder's CMakeLists.txt.

# Component types register themselves from static initialisers in their own source files, so our own
# libraries must reach every executable as whole archives, and exactly once each (the level game's folders
# call each other both ways, and a library repeated whole in one link defines its symbols twice). So one
# library never links another: it records its wrigglo_* dependencies (and takes their include paths), and each
# executable links the closure of what it needs, each library once, whole. Other libraries link as usual.
function(wrigglo_deps target scope)
  foreach(lib IN LISTS ARGN)
    if(lib MATCHES "^wrigglo_")
      set_property(TARGET ${target} APPEND PROPERTY WRIGGLO_DEPS ${lib})
      target_include_directories(${target} ${scope} $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
      target_compile_definitions(${target} ${scope} $<TARGET_PROPERTY:${lib},INTERFACE_COMPILE_DEFINITIONS>)
    else()
      target_link_libraries(${target} ${scope} ${lib})
    endif()
  endforeach()
endfunction()

# wrigglo_library(NAME <name> SOURCES ... DEPS ...): one static library per folder.
function(wrigglo_library)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${A_NAME} STATIC ${A_SOURCES})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  set_property(TARGET ${A_NAME} PROPERTY WRIGGLO_DEPS "")
  wrigglo_deps(${A_NAME} PUBLIC ${A_DEPS})
endfunction()

# The wrigglo_* libraries `libs` need, themselves included, each once.
function(wrigglo_closure out)
  set(seen "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo lib)
    if(NOT lib MATCHES "^wrigglo_" OR lib IN_LIST seen)
      continue()
    endif()
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "wrigglo library ${lib} is not defined (needed by ${out})")
    endif()
    list(APPEND seen ${lib})
    get_property(more TARGET ${lib} PROPERTY WRIGGLO_DEPS)
    list(APPEND todo ${more})
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Links libraries (and everything they need) into an executable, whole, each once.
function(wrigglo_link_whole target)
  wrigglo_closure(libs ${ARGN})
  foreach(lib IN LISTS libs)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
  endforeach()
  foreach(lib IN LISTS ARGN)
    if(NOT lib MATCHES "^wrigglo_")
      target_link_libraries(${target} PRIVATE ${lib})
    endif()
  endforeach()
endfunction()

# wrigglo_test(NAME <name> SOURCES ... DEPS ...): a GoogleTest executable registered with CTest.
function(wrigglo_test)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  wrigglo_link_whole(${A_NAME} ${A_DEPS})
  target_link_libraries(${A_NAME} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${A_NAME} PRIVATE WRIGGLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${A_NAME} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# wrigglo_bench(NAME <name> SOURCES ... DEPS ...): a Google Benchmark executable (not run by CTest).
function(wrigglo_bench)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  wrigglo_link_whole(${A_NAME} ${A_DEPS})
  target_link_libraries(${A_NAME} PRIVATE benchmark::benchmark)
  target_compile_definitions(${A_NAME} PRIVATE WRIGGLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
