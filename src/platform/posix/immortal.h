// State of the process that is never destroyed: a host may still call from its own static destructors or threads.
#pragma once

namespace vzdocx::platform {

template <typename T>
union Immortal {
  Immortal() : value() {}
  ~Immortal() {}  // NOLINT(modernize-use-equals-default): that of a union would be deleted
  Immortal(const Immortal&) = delete;
  Immortal& operator=(const Immortal&) = delete;

  T value;
};

}  // namespace vzdocx::platform
