# Helpers shared by every folder's CMakeLists.txt. Our libraries are plain static libraries linked with
# target_link_libraries: component types are registered explicitly (each library's Register…Types
# function), so nothing depends on static initialisers surviving the link.

# wrigglo_library(NAME <name> SOURCES ... DEPS ...): one static library per folder. DEPS are public: a
# library's headers include its dependencies' headers.
function(wrigglo_library)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${A_NAME} STATIC ${A_SOURCES})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# Writes the main() of a test or benchmark executable: it registers the types of the libraries named by
# their registration headers (e.g. game/snake/SnakeTypes.h declares RegisterSnakeTypes), then runs.
function(wrigglo_generated_main target kind)
  set(includes "")
  set(calls "")
  foreach(header IN LISTS ARGN)
    get_filename_component(stem ${header} NAME_WE)
    string(APPEND includes "#include \"${header}\"\n")
    if(header MATCHES "^platform/")
      string(APPEND calls "  wr::Register${stem}();\n")
    else()
      string(APPEND calls "  Register${stem}();\n")
    endif()
  endforeach()
  if(kind STREQUAL "test")
    set(body "#include <gtest/gtest.h>\n${includes}\nint main(int argc, char** argv) {\n  ::testing::InitGoogleTest(&argc, argv);\n${calls}  return RUN_ALL_TESTS();\n}\n")
  else()
    set(body "#include <benchmark/benchmark.h>\n${includes}\nint main(int argc, char** argv) {\n${calls}  ::benchmark::Initialize(&argc, argv);\n  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;\n  ::benchmark::RunSpecifiedBenchmarks();\n  ::benchmark::Shutdown();\n  return 0;\n}\n")
  endif()
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${target}_main.cpp)
  file(GENERATE OUTPUT ${file} CONTENT "${body}")
  target_sources(${target} PRIVATE ${file})
endfunction()

# wrigglo_test(NAME <name> SOURCES ... DEPS ... [REGISTER <registration headers>...] [LABELS ...]): a GoogleTest
# executable registered with CTest. LABELS (one label) goes on each of its tests; `network` marks tests that drive real
# sockets on loopback, the only ones scripts/test.sh runs again after a failure.
function(wrigglo_test)
  cmake_parse_arguments(A "" "NAME" "SOURCES;DEPS;REGISTER;LABELS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  wrigglo_generated_main(${A_NAME} test ${A_REGISTER})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} wrigglo_test_support GTest::gtest GTest::gmock)
  target_compile_definitions(${A_NAME} PRIVATE WRIGGLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # One value per property: gtest_discover_tests writes a list value as separate words.
  set(properties ENVIRONMENT SDL_VIDEODRIVER=offscreen ENVIRONMENT_MODIFICATION SDL_AUDIODRIVER=set:dummy)
  if(A_LABELS)
    list(APPEND properties LABELS ${A_LABELS})
  endif()
  gtest_discover_tests(${A_NAME} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES ${properties})
endfunction()

# wrigglo_bench(NAME <name> SOURCES ... DEPS ... [REGISTER ...] [OWN_MAIN]): a Google Benchmark executable
# (not run by CTest). OWN_MAIN: the sources define main() themselves.
function(wrigglo_bench)
  cmake_parse_arguments(A "OWN_MAIN" "NAME" "SOURCES;DEPS;REGISTER" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  if(NOT A_OWN_MAIN)
    wrigglo_generated_main(${A_NAME} bench ${A_REGISTER})
  endif()
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS} benchmark::benchmark)
  target_compile_definitions(${A_NAME} PRIVATE WRIGGLO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt (tests/ and bench/ mirror the source
# folders this way), except those named in WRIGGLO_EXCLUDE.
function(wrigglo_add_child_folders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child IN LISTS children)
    if(NOT child IN_LIST WRIGGLO_EXCLUDE AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
