# cmake -DSOURCE_DIR=<repository> -P check_includes.cmake
#
# The layers' include rule: nothing under platform/ includes framework/ or
# programs/; nothing under framework/ includes programs/; nothing under
# framework/ or programs/ includes Qt (<Q…> or "Q…"); and a program includes
# of programs/ only its own folder and its group's shared/ (a file in
# shared/ only shared/). And the framework quotes no program's id: a
# program's facts are declared beside its registration, in its own folder.
# Reads the source tree itself (no git needed); every file that breaks a
# rule is named with the line, and the check fails.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -P check_includes.cmake")
endif()

set(faults "")

# sources(<out> <folder>): the folder's source files.
function(sources out folder)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.hpp ${SOURCE_DIR}/${folder}/*.cpp
    ${SOURCE_DIR}/${folder}/*.cc ${SOURCE_DIR}/${folder}/*.inc)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# check(<layer folders> <regular expression> <what the rule forbids>)
function(check folders pattern forbidden)
  foreach(folder ${folders})
    sources(files ${folder})
    foreach(f ${files})
      file(STRINGS ${f} lines REGEX "${pattern}" ENCODING UTF-8)
      foreach(line ${lines})
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
        string(STRIP "${line}" line)
        list(APPEND faults "${rel}: ${line}  (${forbidden})")
      endforeach()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# A program's includes of programs/: its own folder, programs/<group>/<folder>/,
# and its group's programs/<group>/shared/.
function(check_programs)
  set(include_pattern "#[ \t]*include[ \t]*[\"<]programs/")
  sources(files programs)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    string(REGEX MATCH "^programs/[^/]+/" group "${rel}")
    string(REGEX MATCH "^programs/[^/]+/[^/]+/" own "${rel}")
    if(NOT own)  # a file outside any program folder: shared/ only
      set(own "${group}shared/")
    endif()
    file(STRINGS ${f} lines REGEX "${include_pattern}")
    foreach(line ${lines})
      string(REGEX MATCH "programs/[^\">]*" included "${line}")
      string(FIND "${included}" "${own}" in_own)
      string(FIND "${included}" "${group}shared/" in_shared)
      if((NOT in_own EQUAL 0 AND NOT in_shared EQUAL 0) OR included MATCHES "/\\.\\./")
        string(STRIP "${line}" line)
        list(APPEND faults "${rel}: ${line}  (a program includes only its own folder and ${group}shared/)")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

# The suite's program ids, from the registrations under programs/.
function(program_ids out)
  sources(files programs)
  set(ids "")
  foreach(f ${files})
    file(STRINGS ${f} lines REGEX "^VEMTRA_REGISTER_PROGRAM\\(")
    foreach(line ${lines})
      string(REGEX MATCH "^VEMTRA_REGISTER_PROGRAM\\(([A-Za-z0-9_]+)" m "${line}")
      list(APPEND ids ${CMAKE_MATCH_1})
    endforeach()
  endforeach()
  set(${out} ${ids} PARENT_SCOPE)
endfunction()

check("platform" "#[ \t]*include[ \t]*[\"<](framework|programs)/" "platform/ includes neither framework/ nor programs/")
check("framework" "#[ \t]*include[ \t]*[\"<]programs/" "framework/ includes no programs/")
check("framework;programs" "include[ \t]*[\"<]Q" "framework/ and programs/ include no Qt")
check_programs()
program_ids(ids)
if(NOT ids)
  list(APPEND faults "programs/: no VEMTRA_REGISTER_PROGRAM line found")
else()
  list(JOIN ids "|" alternatives)
  # A string that is a program id or starts with one ("<id>", "<id> > ...").
  check("framework" "\"(${alternatives})([^A-Za-z0-9_]|$)" "framework/ quotes no program id")
endif()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the layers' include rule is broken:\n  ${text}")
endif()
message(STATUS "include rule kept: platform/ -/-> framework/, programs/; framework/ -/-> programs/; "
  "framework/, programs/ -/-> Qt; a program -> its own folder and its group's shared/ only; "
  "framework/ quotes no program id")
