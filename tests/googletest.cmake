# Provides GTest::gtest_main for the unit and terminal tests, and sets jestGTest when it could.
# An installed GoogleTest (Debian's libgtest-dev) is used where there is one; otherwise GoogleTest
# is built here from its sources (Debian's googletest package puts them in /usr/src/googletest),
# with this project's compiler and its own flags: the project's warnings are set on the project's
# targets only.
# KANTOR_GTEST_ZE_ZRODEL builds from the sources even when one is installed: a cross build must
# not link the build machine's own library.
set(KANTOR_GTEST_ZRODLA /usr/src/googletest
  CACHE PATH "GoogleTest sources to build when none is installed")
option(KANTOR_GTEST_ZE_ZRODEL
  "Build GoogleTest from KANTOR_GTEST_ZRODLA even if one is installed" OFF)

if(NOT KANTOR_GTEST_ZE_ZRODEL)
  find_package(GTest QUIET)
endif()

if(GTest_FOUND)
  set(jestGTest ON)
  message(STATUS "GoogleTest: installed (${GTest_DIR})")
elseif(EXISTS ${KANTOR_GTEST_ZRODLA}/googletest/CMakeLists.txt)
  set(jestGTest ON)
  message(STATUS "GoogleTest: built from ${KANTOR_GTEST_ZRODLA}")
  # Not installed with the program. (Its option() would override a plain variable.)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM: its headers are system headers to the tests, so they are not held to our warnings.
  add_subdirectory(${KANTOR_GTEST_ZRODLA}/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
  # What it warns of is not this project's to mend, so CI's warnings-as-errors stay off for it.
  set_target_properties(gtest gtest_main PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
  set(jestGTest OFF)
endif()
