# Reads every #include of the program's folders, quoted or in angle brackets, and fails on one
# that reaches a folder the layer table below does not allow, or that climbs with "../": the
# folders are the layers, and includes run downwards only, each through its layer's exported
# folder. An angle-bracket name that is none of our headers is a system header and is let be.
# Run as: cmake -DROOT=<source folder> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)

# Each layer folder, and after the bar the folders it may include from besides itself.
set(layers
    "platform/endian|"
    "platform/core|"
    "platform/sound|platform/endian"
    "platform/qt|platform/core,platform/endian,platform/sound"
    "platform/main|platform/qt,platform/core"
    "engine|platform/core"
    "brain|engine,platform/core"
    "res|platform/qt,platform/core"
    "settings|platform/qt,platform/core"
    "game|engine,platform/core"
    "dialogs|settings,res,engine,platform/qt,platform/core"
    "window|dialogs,game,settings,res,engine,platform/qt,platform/core"
    "app|window,dialogs,game,settings,res,engine,platform/qt,platform/core")

set(folders)
foreach(entry ${layers})
    string(REGEX REPLACE "\\|.*" "" folder "${entry}")
    list(APPEND folders ${folder})
    string(FIND "${entry}" "|" bar)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 allowed)
    string(REPLACE "," ";" allowed "${allowed}")
    string(REPLACE "/" "_" key "${folder}")
    set(allowed_${key} ${folder} ${allowed})
endforeach()

# The layer a file belongs to: the longest layer folder its path starts with.
function(layer_of path out)
    set(best "")
    foreach(folder ${folders})
        string(LENGTH "${folder}" n)
        string(LENGTH "${best}" bestn)
        string(FIND "${path}" "${folder}/" at)
        if(at EQUAL 0 AND n GREATER bestn)
            set(best ${folder})
        endif()
    endforeach()
    set(${out} "${best}" PARENT_SCOPE)
endfunction()

# Where each header of the layers lives, by file name.
set(sources)
foreach(folder ${folders})
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
endforeach()
list(REMOVE_DUPLICATES sources)
foreach(source ${sources})
    if(source MATCHES "\\.h$")
        get_filename_component(name ${source} NAME)
        layer_of(${source} layer)
        string(MAKE_C_IDENTIFIER "${name}" id)
        list(APPEND home_${id} ${layer})
    endif()
endforeach()

set(faults 0)
foreach(source ${sources})
    layer_of(${source} layer)
    string(REPLACE "/" "_" key "${layer}")
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included
                             "${line}")
        string(FIND "${included}" "../" climbs)
        if(climbs GREATER_EQUAL 0)
            message(SEND_ERROR "${source} (${layer}) includes ${included} by a path that climbs")
            math(EXPR faults "${faults} + 1")
            continue()
        endif()
        get_filename_component(name ${included} NAME)
        string(MAKE_C_IDENTIFIER "${name}" id)
        if(NOT DEFINED home_${id})
            continue() # a generated header or one outside the layers
        endif()
        set(reachable FALSE)
        foreach(home ${home_${id}})
            if(home IN_LIST allowed_${key})
                set(reachable TRUE)
            endif()
        endforeach()
        if(NOT reachable)
            message(SEND_ERROR "${source} (${layer}) includes ${included} of ${home_${id}}")
            math(EXPR faults "${faults} + 1")
        endif()
    endforeach()
endforeach()
list(LENGTH sources count)
if(faults EQUAL 0)
    message(STATUS "${count} files, every include runs downwards")
endif()
