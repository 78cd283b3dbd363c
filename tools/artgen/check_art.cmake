# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pictures into SCRATCH, twice, and fails unless both runs and COMMITTED hold the same
# files, and the contact sheet decodes.

foreach(run first second)
  file(REMOVE_RECURSE ${SCRATCH}/${run})
  execute_process(COMMAND ${GENERATOR} ${SCRATCH}/${run} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${status}")
  endif()
endforeach()

file(GLOB drawn RELATIVE ${SCRATCH}/first ${SCRATCH}/first/*)
file(GLOB committed RELATIVE ${COMMITTED} ${COMMITTED}/*)
list(SORT drawn)
list(SORT committed)
if(NOT drawn STREQUAL committed)
  message(FATAL_ERROR "art/ holds ${committed}, the generator draws ${drawn}: run the regenerate-art target")
endif()
foreach(name IN LISTS drawn)
  foreach(other ${SCRATCH}/second ${COMMITTED})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/first/${name} ${other}/${name}
                    RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
      message(FATAL_ERROR "${name} differs from ${other}/${name}: run the regenerate-art target")
    endif()
  endforeach()
endforeach()

# The sheet is written by our own encoder; an independent decoder, ImageMagick's CONVERT, must take
# it.
execute_process(COMMAND ${CONVERT} ${SCRATCH}/first/contact-sheet.png -format "%w %h" info:
                RESULT_VARIABLE status OUTPUT_VARIABLE size ERROR_VARIABLE problems)
if(NOT status EQUAL 0 OR NOT problems STREQUAL "")
  message(FATAL_ERROR "contact-sheet.png does not decode: ${problems}")
endif()
