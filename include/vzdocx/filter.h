/* The interface of the vzdocx filter, for hosts written in C or C++. Calls may be made from several threads at once. */
#ifndef VZDOCX_FILTER_H_
#define VZDOCX_FILTER_H_

#include <stddef.h>
#include <stdint.h>
#include <uchar.h>

#ifdef _WIN32
#define VZ_API
#else
#define VZ_API __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The one version of the host interface that the filter speaks. */
enum { VZ_HOST_VERSION = 1800 };

/* What VZ_Import and VZ_Export return. */
enum {
  VZ_SUCCESS = 0,
  VZ_UNUSABLE_INPUT = 1,  /* not a DOCX package, or a malformed document block */
  VZ_INVALID_CONTENT = 2, /* malformed XML in a part that the document needs, or records that contradict each other */
  VZ_OUT_OF_MEMORY = 3,
  VZ_READ_ERROR = 4, /* also: no input at all */
  VZ_WRITE_ERROR = 5,
  VZ_INTERNAL_ERROR = 9, /* also: a document that exceeds what the host's records can count */
  VZ_UNSUPPORTED_VERSION = 10
};

/* Bits of HostFilterParams.options. */
enum {
  VZ_OPTION_TITLE_BLOCK = 0x80,       /* exchange the document's title through title_block */
  VZ_OPTION_LINKS = 0x400,            /* a HYPERLINK field becomes a link property of its text */
  VZ_OPTION_NO_OLE_OBJECTS = 0x10000, /* leave embedded OLE objects out */
  VZ_OPTION_FIELDS = 0x80000          /* import the fields that field_keywords allows as host fields */
};

/* The value of a file argument that names no file. A file is a HANDLE on Windows, else a descriptor cast to void*. */
#define VZ_NO_FILE ((void*)(intptr_t)-1) /* NOLINT(performance-no-int-to-ptr) */

#pragma pack(push, 1)

/* The filter's description of itself. */
typedef struct FilterInfoRecord {
  uint32_t size; /* in: the bytes that the record can take; out: the bytes written */
  uint32_t host_versions[2];
  uint32_t description;
  uint16_t description_values[5];
  uint8_t reserved[30];
} FilterInfoRecord;

/* The parameters of one conversion, 342 bytes. Lengths are in twips. The host's own bytes are never touched. */
typedef struct HostFilterParams {
  uint16_t version; /* import: VZ_HOST_VERSION */
  uint8_t host_bytes_1[2];
  const char16_t* document_uri;  /* not read: an absolute link target keeps the address it has */
  const char16_t* document_path; /* the base of relative link targets where the document names none of its own */
  uint32_t page_width;           /* the page values are written by an import and read by an export; 0: not given */
  uint32_t page_height;
  int16_t left_margin; /* negative: not given */
  int16_t top_margin;
  int16_t right_margin;
  int16_t bottom_margin;
  void* title_block;   /* a global memory block with a NUL-terminated UTF-16 title; see VZ_OPTION_TITLE_BLOCK */
  uint32_t page_color; /* 0x00BBGGRR; 0x80000000: none */
  uint32_t cleared_by_import;
  uint8_t host_bytes_2[142];
  uint32_t options;
  uint8_t host_bytes_3[12];
  const char16_t* fallback_base; /* import: the base of links when nothing else gives one */
  uint8_t host_bytes_4[42];
  void* parent_window; /* import: is asked how much room the content of a text frame needs */
  uint8_t host_bytes_5[46];
  const char16_t* field_keywords; /* import: NUL-terminated keywords, ended by an empty one */
  uint8_t host_bytes_6[20];
} HostFilterParams;

#pragma pack(pop)

/* Fills as much of the record as its size field allows. A record that cannot be read and written is left alone. */
VZ_API void GetFilterInfo(FilterInfoRecord* record);

/* Converts a DOCX package into a document block. The package is read from the first of these that is given: the global
 * memory block `block`; `file`, from its position to its end; `bytes`, to the end of their memory region.
 * `slot` holds the host version on entry (params->version overrides it) and, on success, the handle of the document
 * block, which the caller frees with GlobalFree. `params` may be null; `reserved` is not read. */
VZ_API uint16_t VZ_Import(void* block, void* file, const void* bytes, uint64_t* slot, HostFilterParams* params,
                          void* reserved);

/* Converts the document block `block` into a DOCX package, written to `file` from its position on. With VZ_NO_FILE the
 * package goes into a new global memory block, whose handle is stored in `slot` and which the caller frees.
 * `params` and `size`, which receives the size of the package, may be null. */
VZ_API uint16_t VZ_Export(void* block, void* file, uint64_t* slot, const HostFilterParams* params, uint32_t* size);

#ifndef _WIN32

/* Windows provides global memory and windows; elsewhere the library does, with the same meaning. */
enum {
  GMEM_FIXED = 0,
  GMEM_MOVEABLE = 0x2,
  GMEM_ZEROINIT = 0x40,
  GMEM_LOCKCOUNT = 0xFF,
  GMEM_DISCARDED = 0x4000,
  GMEM_INVALID_HANDLE = 0x8000
};

VZ_API void* GlobalAlloc(unsigned flags, size_t size);
VZ_API void* GlobalLock(void* handle);
VZ_API int GlobalUnlock(void* handle); /* non-zero while the block is still locked */
VZ_API size_t GlobalSize(void* handle);
VZ_API unsigned GlobalFlags(void* handle);
VZ_API void* GlobalFree(void* handle); /* null on success, else the handle */

/* Receives, on the importing thread, the messages that a parent window would. */
typedef intptr_t (*VZ_WindowProc)(void* context, unsigned message, uintptr_t wparam, intptr_t lparam);

/* Returns a handle for HostFilterParams.parent_window, or null on failure. */
VZ_API void* VZ_RegisterHostWindow(VZ_WindowProc procedure, void* context);
/* Must not be called while an import is using the window. */
VZ_API void VZ_UnregisterHostWindow(void* window);

#endif

#ifdef __cplusplus
}
#endif

#endif
