/* A host in C: reads the DOCX package on standard input, and writes it back to the file on standard output. */
#include <vzdocx/filter.h>

int main(void) {
  HostFilterParams params = {.version = VZ_HOST_VERSION, .options = VZ_OPTION_LINKS | VZ_OPTION_FIELDS};
  uint64_t slot = 0;
  uint16_t code = VZ_Import(NULL, (void*)0, NULL, &slot, &params, NULL);
  if (code != VZ_SUCCESS) return code;

  void* document = (void*)(uintptr_t)slot; /* now the host's to read, edit and free */
  code = VZ_Export(document, (void*)1, NULL, NULL, NULL);
  GlobalFree(document);
  return code;
}
