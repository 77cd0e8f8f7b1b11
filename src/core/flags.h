// A set of the bits of one enum. It is as wide as the enum and may stand in a packed record.
#pragma once

#include <initializer_list>
#include <type_traits>

namespace vzdocx {

#pragma pack(push, 1)
// Holds a combination of enumerators in one integer of the enum's underlying type. Single flags
// convert to a set implicitly, so the queries and operators take either, and changes to an
// existing set go through Set.
template <typename Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}  // NOLINT(google-explicit-constructor)
  constexpr Flags(std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) Set(flag);
  }
  // Bits without an enumerator are kept, so a value read from a record survives unchanged.
  static constexpr Flags FromBits(Bits bits) { return Flags(static_cast<Enum>(bits)); }

  constexpr Bits bits() const { return bits_; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool Has(Enum flag) const { return HasAny(flag); }
  // An empty argument gives false here but true in HasAll.
  constexpr bool HasAny(Flags other) const { return (bits_ & other.bits_) != 0; }
  constexpr bool HasAll(Flags other) const { return (bits_ & other.bits_) == other.bits_; }

  constexpr void Set(Flags other, bool on = true) {
    // Narrow operands are promoted to int, so the cast drops the high bits that the complement
    // sets.
    bits_ = static_cast<Bits>(on ? bits_ | other.bits_ : bits_ & ~other.bits_);
  }
  constexpr void Set(Enum flag, bool on = true) { Set(Flags(flag), on); }
  constexpr void Clear(Flags other) { Set(other, false); }

  friend constexpr Flags operator|(Flags a, Flags b) { return FromBits(static_cast<Bits>(a.bits_ | b.bits_)); }
  friend constexpr Flags operator&(Flags a, Flags b) { return FromBits(static_cast<Bits>(a.bits_ & b.bits_)); }
  friend constexpr bool operator==(Flags a, Flags b) { return a.bits_ == b.bits_; }

 private:
  Bits bits_ = 0;
};
#pragma pack(pop)

}  // namespace vzdocx
