# SPDX-License-Identifier: GPL-3.0-or-later
# Embeds every picture of art/ into tarvine_core: a generated source holds the bytes of each file.

file(GLOB TARVINE_ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/*.bmp)
list(SORT TARVINE_ART_FILES)
set(TARVINE_ART_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_art.cpp)

add_custom_command(
  OUTPUT ${TARVINE_ART_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${TARVINE_ART_SOURCE} "-DFILES=${TARVINE_ART_FILES}"
          -P ${CMAKE_SOURCE_DIR}/cmake/embed_art.cmake
  DEPENDS ${TARVINE_ART_FILES} ${CMAKE_SOURCE_DIR}/cmake/embed_art.cmake
  COMMENT "Embedding the built-in pictures"
  VERBATIM)
target_sources(tarvine_core PRIVATE ${TARVINE_ART_SOURCE})
