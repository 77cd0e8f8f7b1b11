// The memory of one XML tree: handed out in order and given back all at once, so a deep tree needs no recursion to end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vzdocx {

class XmlArena {
 public:
  // Room, aligned for a pointer, for an object that needs no destructor.
  void* Allocate(size_t size) {
    size = RoundUp(size);
    if (size > room_) [[unlikely]]
      Grow(size);
    uint8_t* address = next_;
    next_ += size;
    room_ -= size;
    return address;
  }

  // Takes back what lies behind the first `kept` bytes of an allocation, provided that it is the latest one.
  void Shrink(void* address, size_t size, size_t kept);
  // Takes everything back, to hand the same memory out again.
  void Rewind();

 private:
  struct ChunkDeleter {
    void operator()(uint8_t* chunk) const;
  };

  struct Chunk {
    std::unique_ptr<uint8_t, ChunkDeleter> bytes;
    size_t size = 0;
  };

  static constexpr size_t RoundUp(size_t size) { return (size + alignof(void*) - 1) / alignof(void*) * alignof(void*); }
  void Grow(size_t size);

  std::vector<Chunk> chunks_;
  size_t chunks_in_use_ = 0;
  uint8_t* next_ = nullptr;
  size_t room_ = 0;
};

}  // namespace vzdocx
