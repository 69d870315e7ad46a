# Checks that every #include "..." of the sources below SOURCE_DIR follows the layer table
# (Layers.cmake): within its own layer, down to a layer it reaches, or to a *Launcher.h of a feature
# it opens. Prints each include against the direction and fails when there is one.
#   cmake -DSOURCE_DIR=<src> -P cmake/CheckLayers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Pass -DSOURCE_DIR=<the src folder to check>")
endif()
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)
tavrosel_read_layers(${SOURCE_DIR})

set(wrong 0)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(file IN LISTS files)
  tavrosel_layer_of(${file} layer)
  if(NOT layer)
    continue()  # main.cpp, the program itself, may use every layer
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
    tavrosel_layer_of(${included} target)
    if(NOT target OR target IN_LIST TAVROSEL_LAYER_${layer}_REACH)
      continue()
    endif()
    if(target IN_LIST TAVROSEL_LAYER_${layer}_OPENS AND included MATCHES "Launcher\\.h$")
      continue()
    endif()
    if(target IN_LIST TAVROSEL_LAYER_${layer}_OPENS)
      set(reason "${layer} opens ${target} only through its *Launcher.h headers")
    else()
      set(reason "${layer} may not use ${target}")
    endif()
    string(REPLACE ";" ", " reach "${TAVROSEL_LAYER_${layer}_REACH}")
    set(allowed "${layer} may include: ${reach}")
    if(TAVROSEL_LAYER_${layer}_OPENS)
      string(REPLACE ";" ", " opens "${TAVROSEL_LAYER_${layer}_OPENS}")
      string(APPEND allowed "; and the *Launcher.h headers of: ${opens}")
    endif()
    message(NOTICE "src/${file}: #include \"${included}\": ${reason}\n    (${allowed})")
    math(EXPR wrong "${wrong} + 1")
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} include(s) go against the layers of cmake/Layers.cmake.\n"
    "Lower layers (platform/core, data, platform, ui, documents) never include a feature: move what "
    "both need down into the lowest layer that uses it. A feature includes another feature only "
    "where it opens or hosts it, and then only that feature's *Launcher.h (a small header of entry "
    "points), with an OPENS entry in cmake/Layers.cmake. See CONTRIBUTING.md, \"Layers\".")
endif()
