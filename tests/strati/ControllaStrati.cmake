# Reads every #include "..." under SRC and fails naming each one that goes
# from a layer to one it may not see: up the order, or sideways where no
# edge is allowed. Run as: cmake -DSRC=<src folder> -P ControllaStrati.cmake
#
# Each layer and the folders it may include from, itself always allowed.
cmake_minimum_required(VERSION 3.25)

set(vede_base "")
set(vede_log base)
set(vede_game base log)
set(vede_scoring base log game)
set(vede_view base log game scoring)
set(vede_engine base log game scoring view)
set(vede_export base log)
set(vede_review base log game scoring view engine)
set(vede_stats base log game scoring view engine review)
set(vede_archivio base log game scoring view engine review stats)
set(vede_cli base log game scoring view engine export review stats archivio)
set(vede_shell base log game scoring view engine export review stats archivio)
set(vede_web base log game scoring view engine review stats)
set(strati base log game scoring view engine export review stats archivio cli shell web)

if(NOT IS_DIRECTORY "${SRC}")
    message(FATAL_ERROR "no source folder: '${SRC}'")
endif()

set(violazioni 0)
file(GLOB_RECURSE sorgenti RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(sorgente IN LISTS sorgenti)
    string(REGEX MATCH "^[^/]+" strato "${sorgente}")
    if(NOT strato IN_LIST strati)
        message(SEND_ERROR "${sorgente}: folder '${strato}' is in no layer")
        math(EXPR violazioni "${violazioni} + 1")
        continue()
    endif()
    file(STRINGS "${SRC}/${sorgente}" righe REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(riga IN LISTS righe)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" incluso "${riga}")
        # A name with no folder is a neighbour in the same folder.
        if(NOT incluso MATCHES "/")
            continue()
        endif()
        string(REGEX MATCH "^[^/]+" destinazione "${incluso}")
        if(destinazione STREQUAL strato OR destinazione IN_LIST vede_${strato})
            continue()
        endif()
        message(SEND_ERROR "${sorgente}: #include \"${incluso}\": ${strato} may not include ${destinazione}")
        math(EXPR violazioni "${violazioni} + 1")
    endforeach()
endforeach()

if(violazioni GREATER 0)
    message(FATAL_ERROR "${violazioni} include(s) break the layers")
endif()
