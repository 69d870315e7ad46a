# The sources of each folder compile as one unit: the headers and the templates they share are
# then compiled once per folder rather than once per file, which halves the build. A folder's
# unit is the same whatever is added elsewhere, so a name clash shows in every build at once.
# Names at file scope (also in unnamed namespaces) must therefore be unique within their folder.
option(TAVROSEL_UNITY_BUILD "Compile the sources of each folder as one unit" ON)

function(tavrosel_unity_by_folder target)
  if(NOT TAVROSEL_UNITY_BUILD)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      get_filename_component(folder ${source} DIRECTORY)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${folder})
      string(REPLACE "/" "_" group "${folder}")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${group}")
    endif()
  endforeach()
endfunction()
