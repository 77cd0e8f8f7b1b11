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

void XmlArena::Rewind() {
  chunks_in_use_ = 0;
  next_ = nullptr;
  room_ = 0;
}

void XmlArena::Grow(size_t size) {
  // Most parts are tiny and one is huge, so chunks start small and double, up to 1 MiB.
  constexpr size_t kFirstChunk = 4096;
  constexpr size_t kMostDoublings = 8;
  if (chunks_in_use_ == chunks_.size()) chunks_.emplace_back();
  Chunk& chunk = chunks_[chunks_in_use_];
  if (chunk.size < size) {
    const size_t chunk_size = std::max(size, kFirstChunk << std::min(chunks_in_use_, kMostDoublings));
    chunk.bytes.reset(static_cast<uint8_t*>(AllocMem(chunk_size)));
    chunk.size = chunk_size;
  }
  ++chunks_in_use_;
  next_ = chunk.bytes.get();
  room_ = chunk.size;
}

}  // namespace vzdocx
