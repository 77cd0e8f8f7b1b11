# The library shows exactly what the public header declares, and the DLL needs only the system's DLLs.

set(expected GetFilterInfo VZ_Export VZ_Import)

if(LIBRARY MATCHES "\\.dll$")
  execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" needed "${listing}")
  string(TOLOWER "${needed}" needed)
  list(FILTER needed EXCLUDE REGEX ": (gdi32|kernel32|msvcrt|ole32|oleaut32|user32)\\.dll$")
  if(needed)
    message(FATAL_ERROR "The DLL needs more than the system has: ${needed}")
  endif()
  string(REGEX MATCH "Name Pointer. Table\n([^\n]+\n)+" listing "${listing}")
  string(REGEX REPLACE "^[^\n]+\n(.*)" "\\1" listing "${listing}")
else()
  list(APPEND expected GlobalAlloc GlobalFlags GlobalFree GlobalLock GlobalSize GlobalUnlock
       VZ_RegisterHostWindow VZ_UnregisterHostWindow)
  execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
endif()

string(REGEX MATCHALL "[^ \n]+\n" found "${listing}")
list(TRANSFORM found STRIP)
list(SORT found)
list(SORT expected)
if(NOT "${found}" STREQUAL "${expected}")
  message(FATAL_ERROR "Exported: ${found}\nExpected: ${expected}")
endif()
