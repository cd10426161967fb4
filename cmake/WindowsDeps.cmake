# What the Windows cross build takes from the build machine: GoogleTest compiled from the
# sources Debian ships, and the header-only libraries (CLI11, nlohmann-json, toml++) through
# a folder of their own, so no other Linux header can shadow a MinGW one.
set(QM_GTEST_SRC /usr/src/googletest CACHE PATH "GoogleTest sources (Debian's googletest)")

add_library(qm_gtest STATIC
  ${QM_GTEST_SRC}/googletest/src/gtest-all.cc
  ${QM_GTEST_SRC}/googlemock/src/gmock-all.cc)
target_include_directories(qm_gtest SYSTEM PUBLIC
  ${QM_GTEST_SRC}/googletest/include ${QM_GTEST_SRC}/googlemock/include)
target_include_directories(qm_gtest PRIVATE ${QM_GTEST_SRC}/googletest ${QM_GTEST_SRC}/googlemock)
target_compile_options(qm_gtest PRIVATE -w)
add_library(qm_gtest_main STATIC ${QM_GTEST_SRC}/googletest/src/gtest_main.cc)
target_link_libraries(qm_gtest_main PUBLIC qm_gtest)
add_library(GTest::gtest ALIAS qm_gtest)
add_library(GTest::gmock ALIAS qm_gtest)
add_library(GTest::gtest_main ALIAS qm_gtest_main)

set(qm_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${qm_headers})
foreach(dir nlohmann toml++ CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${qm_headers}/${dir} SYMBOLIC)
endforeach()
add_library(qm_host_headers INTERFACE)
target_include_directories(qm_host_headers SYSTEM INTERFACE ${qm_headers})
target_compile_definitions(qm_host_headers INTERFACE TOML_HEADER_ONLY=1)
add_library(nlohmann_json::nlohmann_json ALIAS qm_host_headers)
add_library(tomlplusplus::tomlplusplus ALIAS qm_host_headers)
add_library(CLI11::CLI11 ALIAS qm_host_headers)
