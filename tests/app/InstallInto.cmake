# cmake -DBUILD=<build folder> -DPREFIX=<folder> [-DREMOVE=<file below PREFIX>] -P InstallInto.cmake
# Installs the build into a fresh PREFIX, as `cmake --install` does for a player; REMOVE then
# deletes one installed file, so a test can show the installed game does without the build tree.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} --prefix ${PREFIX} failed: ${status}")
endif()
if(DEFINED REMOVE)
  if(NOT EXISTS "${PREFIX}/${REMOVE}")
    message(FATAL_ERROR "${PREFIX}/${REMOVE} was not installed")
  endif()
  file(REMOVE "${PREFIX}/${REMOVE}")
endif()
