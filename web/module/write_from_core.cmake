# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a page file from what the game's own program prints: cmake -DNODE=... -DPROGRAM=...
# -DOUTPUT=... [-DARGUMENT=...] [-DTEMPLATE=...] -P write_from_core.cmake. Without a template the
# output is what the program prints; with one, the program prints CMake settings of the values
# that the template's @NAME@s take. A failed run leaves no file behind.
execute_process(COMMAND ${NODE} ${PROGRAM} ${ARGUMENT} OUTPUT_VARIABLE printed
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} failed: ${result}")
endif()
if(DEFINED TEMPLATE)
  file(WRITE ${OUTPUT}.values.cmake "${printed}")
  include(${OUTPUT}.values.cmake)
  file(REMOVE ${OUTPUT}.values.cmake)
  configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
else()
  file(WRITE ${OUTPUT}.new "${printed}")
  file(RENAME ${OUTPUT}.new ${OUTPUT})
endif()
