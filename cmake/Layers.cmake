# The layers of the program, lowest first. Each row is a layer: a folder of src/ with its subfolders
# (except folders that are layers of their own), built as one static library tavrosel_<name>.
#   FOLDER  the folder, when it is not the name
#   USES    layers it builds on: it may include their headers and those of everything they use
#   OPENS   features it opens or hosts: it may include only their *Launcher.h headers
# A row may name only rows above it, so the layers cannot form a loop. "*" stands for every folder
# of src/ no row names (a new feature); ALL for every layer above. Both the build
# (cmake/LayerTargets.cmake) and the include check (scripts/check-layers) read this table.
set(TAVROSEL_LAYER_TABLE
  "platform_core FOLDER platform/core"
  "data USES platform_core"
  "platform USES platform_core"
  "ui USES platform data"
  "documents USES ui"
  "orders USES documents"
  "customers USES documents OPENS orders"
  "directory USES documents"
  "cloud USES directory"
  "* USES documents"
  "app USES ALL")
