// The module heap, the probes and GlobalBlock.
#include "core/memory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/memory_region.h"

namespace vzdocx {
namespace {

// Probes address ranges by walking the system's memory regions, recognises compound files by their
// first bytes, and manages the lifetime of global memory handles. Both range probes share one walk
// and differ only in the access flag they pass. In GlobalBlock, freeing goes through Release,
// which unlocks first, so a handle is never given up while this object still holds its lock.
bool IsBadRange(const void* address, size_t length, bool platform::MemoryRegion::*access) {
  if (length > 0 && address == nullptr) return true;
  auto next = reinterpret_cast<uintptr_t>(address);
  while (length > 0) {
    const platform::MemoryRegion region = platform::QueryMemoryRegion(next);
    if (!(region.*access)) return true;
    // With 5000 bytes wanted and 4096 left in the region, 904 remain for the next one. The minimum
    // keeps the unsigned length from wrapping below zero.
    length -= std::min<size_t>(length, region.end - next);
    next = region.end;
  }
  return false;
}

}  // namespace

void* AllocMem(size_t size) {
  // malloc may return null for size 0, which the next line would take for a failure.
  void* address = std::malloc(std::max<size_t>(size, 1));
  if (address == nullptr) throw std::bad_alloc();
  return address;
}

void FreeMem(void* address) { std::free(address); }

bool IsBadReadRange(const void* address, size_t length) {
  return IsBadRange(address, length, &platform::MemoryRegion::readable);
}

bool IsBadWriteRange(const void* address, size_t length) {
  return IsBadRange(address, length, &platform::MemoryRegion::writable);
}

size_t ReadableBytesAt(const void* address) {
  const auto begin = reinterpret_cast<uintptr_t>(address);
  const platform::MemoryRegion region = platform::QueryMemoryRegion(begin);
  return region.readable ? region.end - begin : 0;
}

bool IsCompoundFile(std::span<const uint8_t> bytes) {
  constexpr size_t kHeaderSize = 512;
  // A header alone, exactly 512 bytes, is not enough.
  return bytes.size() > kHeaderSize && HasCompoundFileSignature(bytes);
}

bool HasCompoundFileSignature(std::span<const uint8_t> bytes) {
  constexpr std::array<uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  return bytes.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

// The member initialisers have already made this block empty, so the assignment finds nothing to
// free.
GlobalBlock::GlobalBlock(GlobalBlock&& other) noexcept { *this = std::move(other); }

GlobalBlock& GlobalBlock::operator=(GlobalBlock&& other) noexcept {
  // Without this check, moving a block onto itself would free its memory.
  if (this != &other) {
    Free();
    handle_ = std::exchange(other.handle_, nullptr);
    address_ = std::exchange(other.address_, nullptr);
    borrowed_ = std::exchange(other.borrowed_, false);
  }
  return *this;
}

GlobalBlock GlobalBlock::Borrow(platform::GlobalHandle handle) {
  GlobalBlock block;
  block.handle_ = handle;
  block.borrowed_ = true;
  return block;
}

void GlobalBlock::Alloc(size_t size) {
  Free();
  if (size == 0) return;
  handle_ = platform::AllocGlobal(size);
  if (handle_ == nullptr) throw std::bad_alloc();
}

void GlobalBlock::Free() {
  const bool owned = handle_ != nullptr && !borrowed_;
  // Release clears both fields that ownership is judged by, so that has to be decided before this
  // call.
  const platform::GlobalHandle handle = Release();
  if (owned) platform::FreeGlobal(handle);
}

std::span<uint8_t> GlobalBlock::Lock() {
  if (handle_ != nullptr && address_ == nullptr) {
    address_ = static_cast<uint8_t*>(platform::LockGlobal(handle_));
    // The address stays null after a failed lock, so no unlock follows for it.
    if (address_ == nullptr) throw std::bad_alloc();
  }
  return {address_, size()};
}

void GlobalBlock::Unlock() {
  // Clearing the address first makes a repeated call do nothing.
  if (std::exchange(address_, nullptr) != nullptr) platform::UnlockGlobal(handle_);
}

platform::GlobalHandle GlobalBlock::Release() {
  // Must come before the handle is cleared, because unlocking needs it.
  Unlock();
  borrowed_ = false;
  return std::exchange(handle_, nullptr);
}

size_t GlobalBlock::size() const { return handle_ != nullptr ? platform::SizeOfGlobal(handle_) : 0; }

}  // namespace vzdocx
