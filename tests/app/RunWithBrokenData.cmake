# Runs the game (GAME, with the ARGS list) on a copy of ASSETS whose base data asset is cut off,
# in WORK. Fails unless the run exits non-zero with one line that names the file.
file(REMOVE_RECURSE "${WORK}")
file(COPY "${ASSETS}/" DESTINATION "${WORK}/assets")
set(data "${WORK}/assets/data/Data.json")
file(READ "${data}" text)
string(LENGTH "${text}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${text}" 0 ${half} text)
file(WRITE "${data}" "${text}")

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
  message(FATAL_ERROR "the run exited 0 on broken base data:\n${said}")
endif()
if(said MATCHES "\n")
  message(FATAL_ERROR "more than one line:\n${said}")
endif()
if(NOT said MATCHES "^The base data cannot be loaded: .*/data/Data.json: malformed JSON")
  message(FATAL_ERROR "the line does not name the file and the reason:\n${said}")
endif()
