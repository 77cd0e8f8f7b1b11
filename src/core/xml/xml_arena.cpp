// The chunks behind an XmlArena.
#include "core/xml/xml_arena.h"

#include <algorithm>

#include "core/memory.h"

namespace vzdocx {

void XmlArena::ChunkDeleter::operator()(uint8_t* chunk) const { FreeMem(chunk); }

void XmlArena::Shrink(void* address, size_t size, size_t kept) {
  if (static_cast<uint8_t*>(address) + RoundUp(size) != next_) return;
  const size_t spare = RoundUp(size) - RoundUp(kept);
  next_ -= spare;
  room_ += spare;
}

void XmlArena::Grow(size_t size) {
  // Most parts are tiny and one is huge, so chunks start small and double, up to 1 MiB.
  constexpr size_t kFirstChunk = 4096;
  constexpr size_t kMostDoublings = 8;
  const size_t chunk_size = std::max(size, kFirstChunk << std::min(chunks_.size(), kMostDoublings));
  std::unique_ptr<uint8_t, ChunkDeleter> chunk(static_cast<uint8_t*>(AllocMem(chunk_size)));
  next_ = chunks_.emplace_back(std::move(chunk)).get();
  room_ = chunk_size;
}

}  // namespace vzdocx
