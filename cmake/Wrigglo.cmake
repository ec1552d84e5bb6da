# Helpers shared by every folder's CMakeLists.txt.

# wrigglo_library(NAME <name> SOURCES ... DEPS ...)
# One static library per folder. Component types register themselves from static initialisers in their
# own source files, so whoever links a game library must take the whole archive: use wrigglo_link_whole().
function(wrigglo_library)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${A_NAME} STATIC ${A_SOURCES})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
endfunction()

# Links libraries so that no self-registering object file is dropped.
function(wrigglo_link_whole target)
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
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
