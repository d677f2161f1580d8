# cmake -DSOURCE_DIR=<repository> -P check_includes.cmake
#
# The layers' include rule: nothing under platform/ includes framework/ or
# programs/, and nothing under framework/ or programs/ includes Qt. Reads
# the source tree itself (no git needed); every file that breaks the rule is
# named with the line, and the check fails.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -P check_includes.cmake")
endif()

set(faults "")

# check(<layer folders> <regular expression> <what the rule forbids>)
function(check folders pattern forbidden)
  foreach(folder ${folders})
    file(GLOB_RECURSE files LIST_DIRECTORIES false
      ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp
      ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.inc)
    foreach(f ${files})
      file(STRINGS ${f} lines REGEX "${pattern}")
      foreach(line ${lines})
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
        string(STRIP "${line}" line)
        list(APPEND faults "${rel}: ${line}  (${forbidden})")
      endforeach()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

check("platform" "#[ \t]*include[ \t]*[\"<](framework|programs)/" "platform/ includes neither framework/ nor programs/")
check("framework;programs" "include[ \t]*<Q" "framework/ and programs/ include no Qt")

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the layers' include rule is broken:\n  ${text}")
endif()
message(STATUS "include rule kept: platform/ -/-> framework/, programs/; framework/, programs/ -/-> Qt")
