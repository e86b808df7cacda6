# Runs the game (GAME, with the ARGS list) on a copy of ASSETS in WORK in which one shipped file
# is damaged, and fails unless the run exits non-zero with one line that EXPECT matches.
#   FILE    the file below the asset root (default data/Data.json, the base data asset); it is
#           added when the root lacks it (the font comes from the extra root), copied from FROM
#   DAMAGE  half (cut to its first half, the default), empty, or replace (its text becomes TEXT)
if(NOT FILE)
  set(FILE data/Data.json)
endif()
if(NOT DAMAGE)
  set(DAMAGE half)
endif()
if(NOT EXPECT)
  set(EXPECT "^The base data cannot be loaded: .*/data/Data.json: malformed JSON")
endif()

file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
set(damaged "${WORK}/assets/${FILE}")
if(FROM)
  get_filename_component(folder "${damaged}" DIRECTORY)
  file(COPY "${FROM}" DESTINATION "${folder}")
endif()
if(DAMAGE STREQUAL "half")
  file(SIZE "${damaged}" length)
  math(EXPR half "${length} / 2")
  # Cut with head(1): a cmake string cannot hold the zero bytes of a binary file.
  execute_process(COMMAND head -c ${half} "${damaged}" OUTPUT_FILE "${damaged}.cut")
  file(RENAME "${damaged}.cut" "${damaged}")
elseif(DAMAGE STREQUAL "empty")
  file(WRITE "${damaged}" "")
elseif(DAMAGE STREQUAL "replace")
  file(WRITE "${damaged}" "${TEXT}")
else()
  message(FATAL_ERROR "unknown DAMAGE ${DAMAGE}")
endif()

set(ENV{SALTMERE_ASSETS} "${WORK}/assets")
execute_process(
  COMMAND "${GAME}" ${ARGS} --frames 600 --data-dir "${WORK}/data"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 60)
set(said "${out}${err}")
string(STRIP "${said}" said)
if(result EQUAL 0)
  message(FATAL_ERROR "the run exited 0 on a damaged ${FILE}:\n${said}")
endif()
if(NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "the run did not exit on a damaged ${FILE}: ${result}\n${said}")
endif()
if(said MATCHES "\n")
  message(FATAL_ERROR "more than one line:\n${said}")
endif()
if(NOT said MATCHES "${EXPECT}")
  message(FATAL_ERROR "the line does not name the file and the reason:\n${said}")
endif()
