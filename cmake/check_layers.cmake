# Fails for each include under SOURCE that goes against the direction in which the rooms link, and for each
# file that lies in no room. LAYERS lists the rooms, and for each the rooms that it may include
# (sees_<room>), Qt among them where it may; how to run the compiler (read_includes) and where Qt's headers
# lie (qt_headers).
#
# The compiler reads the includes, so that a comment, a macro, a condition or a ".." means what it means in a
# build, and a name in quotes is looked for first beside its file. It reads every file, whatever its ending,
# since any of them can be included, and each on its own, since a header may be included by none. It looks
# in the rooms and in Qt but not in the standard library, so that it opens little but the project's own
# headers. A header that it opens is known by where it lies; one that it finds nowhere, by its spelling.
cmake_minimum_required(VERSION 3.25)
include(${LAYERS})
file(REAL_PATH ${SOURCE} source)
file(REAL_PATH ${qt_headers} qt)
# A Qt header is found by its name alone, under its module's folder, or under the folder that holds them all
# as the compiler finds it by default.
set(search -I${source} -I${qt})
file(GLOB modules LIST_DIRECTORIES true ${qt}/Qt*)
foreach(module IN LISTS modules)
    if(IS_DIRECTORY ${module})
        list(APPEND search -I${module})
    endif()
endforeach()
cmake_path(GET qt PARENT_PATH beside)
list(APPEND search -idirafter ${beside})

file(GLOB_RECURSE all RELATIVE ${source} ${source}/*)
if(NOT all)
    message(FATAL_ERROR "No sources under '${SOURCE}'")
endif()
list(SORT all)
foreach(file IN LISTS all)
    string(REGEX REPLACE "/.*" "" room ${file})
    if(NOT file MATCHES "/" OR NOT room IN_LIST rooms)
        string(APPEND faults "\n  ${file} lies in no room")
        continue()
    endif()
    # -M lists every header that the file needs, those found nowhere as they are spelled; -H shows as a tree
    # those that the compiler opened.
    execute_process(COMMAND ${read_includes} -x c++ -nostdinc -M -MG -MT needs -H ${search} ${source}/${file}
                    OUTPUT_VARIABLE needs ERROR_VARIABLE tree)
    if(NOT needs MATCHES "^needs:")
        string(APPEND faults "\n  ${file} could not be read: ${tree}")
        continue()
    endif()
    # Those that the file opens itself, at the first level of the tree. Each of the project's headers is read
    # on its own, and what Qt's include is Qt's or the standard library's.
    string(REGEX MATCHALL "(^|\n)\\. [^\n]+" opened "${tree}")
    list(TRANSFORM opened REPLACE "^\n?\\. " "")
    string(REPLACE "\\\n" " " needs "${needs}")
    string(REGEX REPLACE "^needs:" "" needs "${needs}")
    separate_arguments(needs UNIX_COMMAND "${needs}")
    list(POP_FRONT needs)
    list(REMOVE_DUPLICATES needs)
    foreach(header IN LISTS needs)
        if(NOT IS_ABSOLUTE ${header})
            # Found nowhere: the standard library's, or one of the project's that is missing.
            cmake_path(NORMAL_PATH header OUTPUT_VARIABLE included)
            string(REGEX REPLACE "/.*" "" target ${included})
            if(NOT included MATCHES "/" OR NOT target IN_LIST rooms)
                continue()
            endif()
        elseif(NOT header IN_LIST opened)
            continue()
        else()
            file(REAL_PATH ${header} found)
            cmake_path(IS_PREFIX source ${found} in_rooms)
            cmake_path(IS_PREFIX qt ${found} in_qt)
            if(in_rooms)
                file(RELATIVE_PATH included ${source} ${found})
                string(REGEX REPLACE "/.*" "" target ${included})
                if(NOT included MATCHES "/")
                    set(target "")
                endif()
            elseif(in_qt)
                file(RELATIVE_PATH included ${qt} ${found})
                set(target Qt)
            else()
                # The system's, beside Qt's.
                continue()
            endif()
        endif()
        if(NOT target IN_LIST sees_${room})
            string(APPEND faults "\n  ${file} includes ${included}")
        endif()
    endforeach()
endforeach()
if(faults)
    message(FATAL_ERROR "Files in no room, and includes against the direction of the rooms:${faults}")
endif()
