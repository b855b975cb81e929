# Helpers that turn a folder into a target. Sources are globbed (tests/ and
# fixtures/ excluded), so adding a unit needs no CMake edit.

function(_folha_sources out dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/(tests|fixtures|bench)/")
  if(NOT srcs)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${ARGV2}_empty.cpp)
    if(NOT EXISTS ${stub})
      file(WRITE ${stub} "// no units yet\n")
    endif()
    set(srcs ${stub})
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# The standard headers nearly every unit includes (most through Variant.h,
# ClientDataSet.h and DM.h), parsed once per library instead of once per
# unit: parsing them is about half of a unit's compile time. Standard headers
# only (no global names, unlike <cmath> or <cstdio>), never the project's own,
# so no name in a unit can change meaning; the third-party ones are included
# by too few units to pay for themselves.
set(FOLHA_PCH_STD <algorithm> <any> <atomic> <functional> <map> <memory> <mutex> <optional> <set>
                  <span> <string> <tuple> <unordered_map> <utility> <vector>)

# folha_pch(TARGET [REUSE_FROM other] [HEADERS ...])
# Gives TARGET the precompiled standard headers, the HEADERS given instead,
# or those of another target compiled with the same options.
# GCC before 13 does not keep the standard headers' diagnostic pragmas in a
# precompiled header, so their inline code then raises false array-bounds and
# string-overflow warnings in the units that use it: those three stay off
# there (GCC 13 and later keep the pragmas and the warnings).
# _folha_pch_relativos(OUT headers...)
# The project's headers as <path from the root>: the generated header that
# includes them then holds no path of the clone, so its precompiled form, and
# every object compiled with it, hits the compiler cache from another clone.
function(_folha_pch_relativos out)
  set(r)
  foreach(c ${ARGN})
    if(c MATCHES "^${CMAKE_SOURCE_DIR}/")
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${c})
      list(APPEND r "<${rel}>")
    else()
      list(APPEND r "${c}")
    endif()
  endforeach()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

function(folha_pch alvo)
  cmake_parse_arguments(A "" "REUSE_FROM" "HEADERS" ${ARGN})
  _folha_pch_relativos(A_HEADERS ${A_HEADERS})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${alvo} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  if(A_REUSE_FROM)
    target_precompile_headers(${alvo} REUSE_FROM ${A_REUSE_FROM})
  elseif(A_HEADERS)
    target_precompile_headers(${alvo} PRIVATE ${A_HEADERS})
  else()
    target_precompile_headers(${alvo} PRIVATE ${FOLHA_PCH_STD})
  endif()
endfunction()

# folha_library(NAME KIND SHARED|MODULE|STATIC [DIR d] [PUBLIC libs...] [PRIVATE libs...]
#               [EXCLUDE subfolders...] [PCH headers...])
# EXCLUDE leaves out subfolders (or files) that are libraries of their own.
# The library's units get the precompiled standard headers (folha_pch), or
# the PCH list given.
# A plug-in (MODULE) is compiled once, into the object library NAME_objetos:
# the plug-in is linked straight from those objects (so no static registrar
# can be dropped by the linker), and NAME_estatica archives the same objects
# for the test programs and benchmarks, which link it instead of compiling
# the plug-in's sources again. Settings a plug-in's code needs (libraries,
# generated sources) go on NAME_objetos, so both forms get them.
function(folha_library name)
  cmake_parse_arguments(A "" "KIND;DIR" "PUBLIC;PRIVATE;INCLUDE;EXCLUDE;PCH" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(NOT A_KIND)
    set(A_KIND SHARED)
  endif()
  _folha_sources(srcs ${A_DIR} ${name})
  foreach(sub ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${A_DIR}/${sub}(/|$)")
  endforeach()
  if(A_KIND STREQUAL "MODULE")
    add_library(${name}_objetos OBJECT ${srcs})
    target_include_directories(${name}_objetos PUBLIC ${CMAKE_SOURCE_DIR} ${A_INCLUDE})
    target_link_libraries(${name}_objetos PUBLIC ${A_PUBLIC} ${A_PRIVATE})
    folha_pch(${name}_objetos HEADERS ${A_PCH})
    add_library(${name}_estatica STATIC)
    target_link_libraries(${name}_estatica PUBLIC ${name}_objetos)
    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${name}_objetos)
    return()
  endif()
  add_library(${name} ${A_KIND} ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${A_INCLUDE})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC} PRIVATE ${A_PRIVATE})
  folha_pch(${name} HEADERS ${A_PCH})
endfunction()

# folha_parte_modulo(MODULE PART DIR d [FONTES files...])
# A folder of plug-in MODULE with a test program of its own: its sources are
# compiled once, into the object library MODULE_PART (with the plug-in's
# usage requirements), linked whole into the plug-in, archived into
# MODULE_estatica, and linked whole into the folder's test program, so every
# registrar of the folder runs there. FONTES adds files of other folders whose
# registrars the folder's tests need. The plug-in leaves the folder (and
# those files) out with EXCLUDE.
function(folha_parte_modulo modulo parte)
  cmake_parse_arguments(A "" "DIR" "FONTES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/(tests|fixtures|bench)/")
  list(APPEND srcs ${A_FONTES})
  add_library(${modulo}_${parte} OBJECT ${srcs})
  target_link_libraries(${modulo}_${parte} PUBLIC ${modulo}_objetos)
  folha_pch(${modulo}_${parte} REUSE_FROM ${modulo}_objetos)
  target_link_libraries(${modulo} PRIVATE ${modulo}_${parte})
  target_link_libraries(${modulo}_estatica PUBLIC ${modulo}_${parte})
endfunction()

# folha_program(NAME [DIR d] [LIBS ...] [EXCLUDE subfolders...])
function(folha_program name)
  cmake_parse_arguments(A "" "DIR" "LIBS;EXCLUDE" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  _folha_sources(srcs ${A_DIR} ${name})
  foreach(sub ${A_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "^${A_DIR}/${sub}(/|$)")
  endforeach()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS})
endfunction()

# folha_arquivos_de_teste(PROGRAM MACRO TARGET [MACRO TARGET ...])
# Gives PROGRAM each TARGET's file as MACRO, a path relative to the folder
# of the programs (bin/), made absolute at run time by pl::JuntoAoPrograma:
# an absolute path in a definition would make every object of the program
# depend on where the clone lies, and miss ccache in any other clone.
function(folha_arquivos_de_teste programa)
  set(defs)
  set(resto ${ARGN})
  while(resto)
    list(POP_FRONT resto macro alvo)
    list(APPEND defs
         "${macro}=\"$<PATH:RELATIVE_PATH,$<TARGET_FILE:${alvo}>,${CMAKE_RUNTIME_OUTPUT_DIRECTORY}>\"")
  endwhile()
  target_compile_definitions(${programa} PRIVATE ${defs})
endfunction()

# folha_pch_testes(NAME [LIBS ...] [HEADERS ...])
# Precompiled headers (GoogleTest's and the ones given) for test programs to
# share through folha_tests(... PCH_FROM NAME). They are compiled in a program
# of their own, with the test programs' options and without their per-program
# definitions, as a precompiled header must be to be used by all of them.
function(folha_pch_testes name)
  if(NOT FOLHA_TESTS OR TARGET ${name})
    return()
  endif()
  cmake_parse_arguments(A "" "" "LIBS;HEADERS" ${ARGN})
  set(stub ${CMAKE_BINARY_DIR}/${name}_main.cpp)
  if(NOT EXISTS ${stub})
    file(WRITE ${stub} "// precompiled headers of the test programs\nint main() { return 0; }\n")
  endif()
  add_executable(${name} ${stub})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gmock)
  target_compile_options(${name} PRIVATE -O0 -g1)
  _folha_pch_relativos(A_HEADERS ${A_HEADERS})
  target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${A_HEADERS})
endfunction()

# _folha_lotes(NAME LABEL FILTER N [PROGRAM])
# N ctest tests NAME.lote<i> running PROGRAM (default NAME) as shard i of N
# of the cases FILTER selects.
function(_folha_lotes name label filtro lotes)
  set(programa ${name})
  if(ARGC GREATER 4)
    set(programa ${ARGV4})
  endif()
  math(EXPR ultimo "${lotes} - 1")
  foreach(i RANGE ${ultimo})
    add_test(NAME ${name}.lote${i} COMMAND ${programa} --gtest_filter=${filtro}
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name}.lote${i} PROPERTIES LABELS ${label}
                         ENVIRONMENT "GTEST_TOTAL_SHARDS=${lotes};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()

# _folha_lotes_de_teste(OUT NAME PCH_TARGET sources...)
# The units a test program compiles: its files in unity batches of up to
# FOLHA_LOTES_DE_TESTE (scripts/lotes-de-teste.py), never two files where
# one could see a file-local name the other uses, or alone. Loading the
# precompiled headers and compiling the common templates once per batch
# instead of once per file is most of a test file's compile time. The
# grouping is made at configure time; the test build.lotes_de_teste checks
# the batches against the files as they are now.
set(FOLHA_LOTES_DE_TESTE 8 CACHE STRING "Test files per unity batch (1: every test file compiled alone)")
find_program(FOLHA_PYTHON python3)
function(_folha_lotes_de_teste out name pch)
  set(srcs ${ARGN})
  if(FOLHA_LOTES_DE_TESTE LESS 2 OR NOT FOLHA_PYTHON)
    set(${out} ${srcs} PARENT_SCOPE)
    return()
  endif()
  set(comuns)
  get_target_property(cabecalhos ${pch} PRECOMPILE_HEADERS)
  foreach(c ${cabecalhos})
    if(c MATCHES "^<(.+)>$")
      set(rel ${CMAKE_MATCH_1})
      if(EXISTS ${CMAKE_SOURCE_DIR}/${rel})
        list(APPEND comuns --comum ${rel})
      endif()
    endif()
  endforeach()
  execute_process(
    COMMAND ${FOLHA_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/lotes-de-teste.py --raiz ${CMAKE_SOURCE_DIR}
            --pasta ${CMAKE_BINARY_DIR}/lotes-de-teste --nome ${name} --tamanho ${FOLHA_LOTES_DE_TESTE}
            ${comuns} ${srcs}
    OUTPUT_VARIABLE saida RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "Os lotes de teste de ${name} não foram feitos (scripts/lotes-de-teste.py)")
  endif()
  string(STRIP "${saida}" saida)
  string(REPLACE "\n" ";" saida "${saida}")
  set(${out} ${saida} PARENT_SCOPE)
endfunction()

# folha_tests(NAME LABEL l [DIR d] [LIBS ...] [EXTRA_LABELS ...] [PG_LABEL l]
#             [PCH_FROM target])
# One test program per library; every gtest case becomes a ctest test
# carrying the library's label.
function(folha_tests name)
  if(NOT FOLHA_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "LABEL;DIR;PCH_FROM;PG_LABEL;LOTES;CUSTO" "LIBS;EXTRA_LABELS" ${ARGN})
  if(NOT A_DIR)
    set(A_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tests)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${A_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT A_PCH_FROM)
    folha_pch_testes(folha_pch_testes HEADERS <map> <memory> <string> <vector>)
    set(A_PCH_FROM folha_pch_testes)
  endif()
  _folha_lotes_de_teste(unidades ${name} ${A_PCH_FROM} ${srcs})
  add_executable(${name} ${unidades})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  # One main for every test program, compiled once: it gives the program an
  # output folder of its own.
  if(NOT TARGET folha_main_testes)
    add_library(folha_main_testes STATIC ${CMAKE_SOURCE_DIR}/platform/testmain/MainTestes.cpp
                                          ${CMAKE_SOURCE_DIR}/platform/testmain/DemoModelo.cpp
                                          ${CMAKE_SOURCE_DIR}/platform/testmain/Processos.cpp)
    target_include_directories(folha_main_testes PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(folha_main_testes PUBLIC GTest::gtest)
  endif()
  target_link_libraries(${name} PRIVATE ${A_LIBS} folha_main_testes GTest::gtest GTest::gmock)
  # Paths relative to the build folder, where ctest runs the tests, so the
  # compiled objects do not depend on where the clone lies (ccache hits).
  file(RELATIVE_PATH fixtures_rel ${CMAKE_BINARY_DIR} ${A_DIR}/fixtures)
  file(RELATIVE_PATH source_rel ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  if(source_rel STREQUAL "")
    set(source_rel ".")
  endif()
  target_compile_definitions(${name} PRIVATE FOLHA_FIXTURES="${fixtures_rel}"
                                             FOLHA_SOURCE_DIR="${source_rel}")
  # Test code is compiled lighter than the libraries it tests: it halves the
  # build of the test programs, and line tables still give a backtrace.
  target_compile_options(${name} PRIVATE -O0 -g1)
  # In a unity batch a test file is not the main file, so GCC takes the
  # fixture of its unnamed namespace for one from a header and warns on
  # every case of it; the unnamed namespace is still the file's own.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # GoogleTest's headers are the heaviest part of every test file: they are
  # precompiled once for all test programs, or with more headers for a group
  # of programs (PCH_FROM).
  target_precompile_headers(${name} REUSE_FROM ${A_PCH_FROM})
  # ctest cannot pass a list of labels through test discovery, so the labels
  # are joined into one ("db_pg"); "ctest -L" matches by regular expression,
  # so both "-L db" and "-L pg" select it.
  set(label ${A_LABEL})
  foreach(extra ${A_EXTRA_LABELS})
    string(APPEND label "_${extra}")
  endforeach()
  if(FOLHA_TESTES_EM_LOTE)
    # A few processes per program (GoogleTest shards, about one per twenty
    # test files) instead of one per case: starting a process per case cost
    # more than most cases themselves.
    # LOTES sets the number for a program whose cases are few but long, so
    # that on two cores it does not end the run alone; CUSTO (ctest's COST)
    # starts its shards first when ctest has no timings of an earlier run.
    list(LENGTH srcs nfontes)
    math(EXPR lotes "(${nfontes} + 19) / 20")
    if(A_LOTES)
      set(lotes ${A_LOTES})
    endif()
    if(A_PG_LABEL)
      _folha_lotes(${name} ${label} "-PostgreSQL/*" ${lotes})
      _folha_lotes(${name}_pg ${A_PG_LABEL} "PostgreSQL/*" ${lotes} ${name})
    else()
      _folha_lotes(${name} ${label} "*" ${lotes})
    endif()
    if(A_CUSTO)
      math(EXPR ultimo "${lotes} - 1")
      foreach(i RANGE ${ultimo})
        set_tests_properties(${name}.lote${i} PROPERTIES COST ${A_CUSTO})
      endforeach()
    endif()
  elseif(A_PG_LABEL)
    # One program holds the cases of both databases: those instantiated
    # under "PostgreSQL/" carry the PostgreSQL label.
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TEST_FILTER "-PostgreSQL/*"
      PROPERTIES LABELS ${label})
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      TEST_FILTER "PostgreSQL/*"
      PROPERTIES LABELS ${A_PG_LABEL})
  else()
    gtest_discover_tests(${name}
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      PROPERTIES LABELS ${label})
  endif()
endfunction()
