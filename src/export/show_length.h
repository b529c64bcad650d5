#pragma once

#include <cstdint>
#include <optional>

namespace glimmer {

// The length of an export without --until: one full pass through the items, each with its
// transition, ending when the first item comes round again; when music still plays then, the
// export goes on to the music's end, as long as that comes before a second pass would be over.
class ShowLength {
 public:
  void itemShown(std::uint64_t timeMs, std::int32_t index);
  // Whether sound plays, told at every start and stop.
  void soundChanged(std::uint64_t timeMs, bool playing);
  // The end once known.
  std::optional<std::uint64_t> endMs() const { return end_; }

 private:
  std::optional<std::int32_t> firstItem_;
  std::uint64_t passStart_ = 0;
  std::optional<std::uint64_t> passEnd_;
  std::optional<std::uint64_t> end_;
  bool playing_ = false;
};

}  // namespace glimmer
