#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glimmer {

// Most records a metafile may hold. Clip art has hundreds to a few thousand; every record costs
// drawing time, so a file with millions of them must fail instead of keeping the slideshow busy.
inline constexpr std::size_t kMaxMetafileRecords = std::size_t{1} << 16;

// The picture size a metafile's header states, in pixels at 96 dpi; 0 x 0 when it states none
// (a Windows metafile without the placeable header).
struct MetafileFrame {
  double width = 0;
  double height = 0;
};

// A Windows metafile whose records were checked: each lies inside the data, the list ends with
// the end record and holds at most kMaxMetafileRecords. `bytes` is a copy whose header states the
// true largest record, since the player sizes its record buffer from that field.
struct CheckedWmf {
  std::vector<std::uint8_t> bytes;
  MetafileFrame frame;
  // Where the standard header begins (after the placeable header, if any).
  std::size_t headerOffset = 0;
};

// Both throw PictureError for anything that is not a well-framed metafile.
CheckedWmf checkWmfRecords(std::span<const std::uint8_t> bytes);

// An enhanced metafile: the header record with its signature, every record inside the data with
// a size that is a multiple of 4, the end record, at most kMaxMetafileRecords. Returns the frame.
MetafileFrame checkEmfRecords(std::span<const std::uint8_t> bytes);

}  // namespace glimmer
