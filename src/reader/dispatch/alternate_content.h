// The open mc:AlternateContent elements: each lets one of its branches through.
#pragma once

#include <vector>

namespace vzdocx::reader {

class AlternateContentStack {
 public:
  void Open() { branch_taken_.push_back(false); }
  void Close() { branch_taken_.pop_back(); }

  bool AwaitsBranch() const { return !branch_taken_.empty() && !branch_taken_.back(); }
  void ChooseBranch() { branch_taken_.back() = true; }

 private:
  std::vector<bool> branch_taken_;
};

}  // namespace vzdocx::reader
