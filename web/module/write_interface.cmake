# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the interface's writer and keeps what it prints: cmake -DNODE=... -DPROGRAM=...
# -DOUTPUT=... -P write_interface.cmake. A failed run leaves no file behind.
execute_process(COMMAND ${NODE} ${PROGRAM} OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "${PROGRAM} failed: ${result}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
