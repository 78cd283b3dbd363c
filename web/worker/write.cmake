# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker: cmake -DPAGE_DIR=... -DTEMPLATE=... -DOUTPUT=...
# -DFILES="a;b;c" -P write.cmake. FILES are the page's files, relative to PAGE_DIR; their
# contents' digest names the worker's store, so that any change to the page is a new worker.
set(list "\"./\"")
set(contents "")
foreach(file IN LISTS FILES)
  file(SHA256 ${PAGE_DIR}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  string(APPEND list ", \"${file}\"")
endforeach()
string(SHA256 TARVINE_PAGE_DIGEST "${contents}")
string(SUBSTRING ${TARVINE_PAGE_DIGEST} 0 16 TARVINE_PAGE_DIGEST)
set(TARVINE_PAGE_FILE_LIST "${list}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
