# veltro_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
# One GoogleTest (or QTest) executable registered with CTest. Tests run with
# the C locale numbers forced off: LC_ALL is left as the caller set it so the
# comma-locale run can exercise number parsing.
function(veltro_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS "${T_LABELS}"
    ENVIRONMENT "VELTRO_BIN=${VELTRO_PROGRAM_DIR};VELTRO_SOURCE=${CMAKE_SOURCE_DIR};QT_QPA_PLATFORM=offscreen"
    TIMEOUT 300)
endfunction()

# veltro_add_gtest(NAME name DIR dir LIBS ...): every *.cpp in DIR is one gtest binary.
function(veltro_add_gtest)
  cmake_parse_arguments(T "" "NAME;DIR" "LIBS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${T_DIR}/*.cpp)
  if(sources)
    veltro_add_test(NAME ${T_NAME} SOURCES ${sources} LIBS ${T_LIBS} GTest::gtest_main GTest::gmock LABELS ${T_LABELS})
  endif()
endfunction()
