# One static library per layer of Layers.cmake, tavrosel_<name>, made from its folder's sources and
# linked to the layers it uses and opens. Sets TAVROSEL_LAYERS in the caller's scope.
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

function(tavrosel_add_layer_targets src)
  tavrosel_read_layers(${src})
  foreach(layer IN LISTS TAVROSEL_LAYERS)
    set(folder ${TAVROSEL_LAYER_${layer}_FOLDER})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${src} ${src}/${folder}/*.cpp ${src}/${folder}/*.h)
    # Sources of a layer inside this folder (platform/core inside platform) belong to that layer.
    foreach(other IN LISTS TAVROSEL_LAYERS)
      string(FIND "${TAVROSEL_LAYER_${other}_FOLDER}" "${folder}/" at)
      if(at EQUAL 0)
        list(FILTER sources EXCLUDE REGEX "^${TAVROSEL_LAYER_${other}_FOLDER}/")
      endif()
    endforeach()
    list(TRANSFORM sources PREPEND ${src}/)
    add_library(tavrosel_${layer} STATIC ${sources})
    target_include_directories(tavrosel_${layer} PUBLIC ${src})
    list(TRANSFORM TAVROSEL_LAYER_${layer}_LINKS PREPEND tavrosel_ OUTPUT_VARIABLE links)
    target_link_libraries(tavrosel_${layer} PUBLIC ${links})
  endforeach()
  set(TAVROSEL_LAYERS ${TAVROSEL_LAYERS} PARENT_SCOPE)
endfunction()
