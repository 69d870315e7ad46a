# Runs scripts/check-layers on a small source tree per case: one file with one include, planted in a
# copy of src/'s top folders, so every verdict comes from the real layer table.
#   cmake -DPROJECT_DIR=<repository> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake
cmake_minimum_required(VERSION 3.25)

# file | include | what the check must say ("" when it must pass)
set(cases
  "data/Planted.cpp|platform/core/AppError.h|"
  "data/Planted.cpp|ui/theme/AppTheme.h|data may not use ui"
  "platform/core/Planted.cpp|platform/Router.h|platform_core may not use platform"
  "platform/Planted.cpp|data/sql/Connection.h|platform may not use data"
  "ui/navigation/Planted.cpp|app/shell/RootApp.h|ui may not use app"
  "ui/Planted.h|customers/CustomersScreen.h|ui may not use customers"
  "documents/pdf/Planted.cpp|orders/OrderEditorLauncher.h|documents may not use orders"
  "orders/Planted.cpp|documents/pdf/PdfDocument.h|"
  "orders/Planted.cpp|customers/CustomerDialog.h|orders may not use customers"
  "customers/measurements/Planted.cpp|customers/CustomerDialog.h|"
  "customers/Planted.cpp|orders/OrderEditorLauncher.h|"
  "customers/Planted.cpp|orders/OrderEditorScreen.h|customers opens orders only through its *Launcher.h headers"
  "newfeature/Planted.cpp|ui/theme/Card.h|"
  "newfeature/Planted.cpp|orders/OrderEditorLauncher.h|newfeature may not use orders"
  "app/settings/Planted.cpp|customers/measurements/MeasurementFormSettingsCard.h|"
  "app/shell/Planted.cpp|newfeature/Planted.h|"
  "Planted.cpp|app/shell/MainWindow.h|")

set(failures 0)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 included)
  list(GET fields 2 expected)
  math(EXPR index "${index} + 1")
  set(tree ${WORK_DIR}/case${index}/src)
  file(REMOVE_RECURSE ${WORK_DIR}/case${index})
  foreach(folder platform/core data platform ui documents orders customers app newfeature)
    file(MAKE_DIRECTORY ${tree}/${folder})
  endforeach()
  file(WRITE ${tree}/${file} "#include \"${included}\"\n")
  execute_process(COMMAND ${PROJECT_DIR}/scripts/check-layers ${tree}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(NOTICE "case ${index} (${file} includes ${included}) should pass, but:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${output}" "src/${file}: #include \"${included}\": ${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message(NOTICE "case ${index} (${file} includes ${included}) should fail with \"${expected}\", but:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layer check went wrong")
endif()
