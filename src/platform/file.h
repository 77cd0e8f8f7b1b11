// A file that the host has opened.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace vzdocx::platform {

using FileHandle = void*;

// False for the host's "no file" value, -1.
inline bool IsFileGiven(FileHandle file) { return reinterpret_cast<intptr_t>(file) != -1; }

// Nothing when the system cannot tell.
std::optional<uint64_t> FilePosition(FileHandle file);
std::optional<uint64_t> FileSize(FileHandle file);

// These work at the file's position and move it. They are true only when every byte was transferred.
bool ReadFromFile(FileHandle file, std::span<uint8_t> bytes);
bool WriteToFile(FileHandle file, std::span<const uint8_t> bytes);

// Cuts the file at its position. A pipe or device has nothing to cut, which counts as success.
bool TruncateFile(FileHandle file);

}  // namespace vzdocx::platform
