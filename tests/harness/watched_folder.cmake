# A folder that ctest gives every test, which the tests must leave as they found it: the run begins
# with it empty (STEP begin), and it must still be empty at the end (STEP end), else the run fails
# with BREACH, what something left there means, and what it found.
#   cmake -DFOLDER=... -DSTEP=begin -P watched_folder.cmake
#   cmake -DFOLDER=... -DSTEP=end -DBREACH=... -P watched_folder.cmake
if(NOT DEFINED FOLDER OR NOT DEFINED STEP)
  message(FATAL_ERROR "FOLDER and STEP must be set")
endif()
if(STEP STREQUAL "begin")
  # What an earlier run left goes: a test program that was killed, or stopped by its time limit,
  # leaves its folders behind.
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  return()
endif()

if(NOT DEFINED BREACH)
  message(FATAL_ERROR "BREACH must be set")
endif()
if(NOT IS_DIRECTORY "${FOLDER}")
  message(FATAL_ERROR "${FOLDER} is gone")
endif()
# Names that begin with a dot are globbed on their own.
file(GLOB_RECURSE found LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*" "${FOLDER}/.*")
if(found)
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  list(JOIN found "\n  " listed)
  message(FATAL_ERROR "${BREACH} (${FOLDER}):\n  ${listed}")
endif()
