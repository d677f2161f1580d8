# cmake -DSOURCE_DIR=<repository> -P check_program_files.cmake
#
# The file-name rule of the programs (docs/STYLE.md): every program folder
# programs/<group>/<Id>/ has <id>_program.cpp (the id in lower case), the
# registration stands there, VEMTRA_REGISTER_PROGRAM(<Id>, ...) with the
# folder's own id, and alone: no namespace, class or function of the program
# in that file, and no VEMTRA_REGISTER_PROGRAM line in any other file.
# Reads the source tree itself; every fault is named, and the check fails.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<repository> -P check_program_files.cmake")
endif()

set(faults "")
set(count 0)

file(GLOB program_dirs LIST_DIRECTORIES true ${SOURCE_DIR}/programs/*/*)
foreach(dir ${program_dirs})
  if(NOT IS_DIRECTORY ${dir} OR NOT EXISTS ${dir}/CMakeLists.txt)
    continue()
  endif()
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${dir})
  get_filename_component(id ${dir} NAME)
  string(TOLOWER ${id} lower)
  set(registration ${dir}/${lower}_program.cpp)
  math(EXPR count "${count} + 1")
  if(NOT EXISTS ${registration})
    list(APPEND faults "${rel}: no ${lower}_program.cpp")
    continue()
  endif()
  file(STRINGS ${registration} registers REGEX "^VEMTRA_REGISTER_PROGRAM\\(${id}," ENCODING UTF-8)
  if(NOT registers)
    list(APPEND faults "${rel}/${lower}_program.cpp: no VEMTRA_REGISTER_PROGRAM(${id}, ...)")
  endif()
  file(STRINGS ${registration} others REGEX "^(namespace|class|struct)[ \t]|^[A-Za-z_][^=]*\\)[ \t]*(const[ \t]*)?\\{" ENCODING UTF-8)
  foreach(line ${others})
    string(STRIP "${line}" line)
    list(APPEND faults "${rel}/${lower}_program.cpp: ${line}  (the registration stands alone in its file)")
  endforeach()
endforeach()

# No other file registers a program.
file(GLOB_RECURSE sources LIST_DIRECTORIES false ${SOURCE_DIR}/programs/*.h ${SOURCE_DIR}/programs/*.cpp)
foreach(f ${sources})
  get_filename_component(name ${f} NAME)
  get_filename_component(dir ${f} DIRECTORY)
  get_filename_component(id ${dir} NAME)
  string(TOLOWER "${id}" lower)
  if(name STREQUAL "${lower}_program.cpp")
    continue()
  endif()
  file(STRINGS ${f} registers REGEX "^[ \t]*VEMTRA_REGISTER_PROGRAM\\(" ENCODING UTF-8)
  if(registers)
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${f})
    list(APPEND faults "${rel}: registers a program (only <id>_program.cpp does)")
  endif()
endforeach()

if(count EQUAL 0)
  list(APPEND faults "programs/: no program folder found")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "the programs' file-name rule is broken:\n  ${text}")
endif()
message(STATUS "file-name rule kept: ${count} programs, each registered alone in its <id>_program.cpp")
