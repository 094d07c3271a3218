# The folder that ctest gives every test as the user's home and configuration folder, HOME: the run
# begins with it empty (STEP begin), and it must still be empty at the end (STEP end). A test
# program that wrote into it would have written into the user's own folders when run as the user
# runs it.
#   cmake -DHOME=... -DSTEP=begin|end -P watched_home.cmake
if(NOT DEFINED HOME OR NOT DEFINED STEP)
  message(FATAL_ERROR "HOME and STEP must be set")
endif()
if(STEP STREQUAL "begin")
  file(REMOVE_RECURSE "${HOME}")
  file(MAKE_DIRECTORY "${HOME}")
  return()
endif()

if(NOT IS_DIRECTORY "${HOME}")
  message(FATAL_ERROR "${HOME} is gone")
endif()
# Names that begin with a dot are globbed on their own.
file(GLOB_RECURSE written LIST_DIRECTORIES true RELATIVE "${HOME}" "${HOME}/*" "${HOME}/.*")
if(written)
  list(REMOVE_DUPLICATES written)
  list(SORT written)
  list(JOIN written "\n  " listed)
  message(FATAL_ERROR "The tests wrote into the user's folders (${HOME}):\n  ${listed}")
endif()
