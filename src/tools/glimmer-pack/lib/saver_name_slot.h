#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmer::pack {

// The Windows runtime's string 1 is what the Screen Saver settings list a .scr by. The runtime
// holds a filler of SaverNameSlotLength characters there (GLIMMER_NAME_SLOT); this writes the
// saver's name (its Windows-1252 bytes, as the package stores it) over the filler, cut to the
// slot, so each saver is listed by its own name. Returns false, leaving the bytes as they are,
// for a program without the slot (a Linux runtime, a runtime from before the slot).
inline constexpr std::size_t SaverNameSlotLength = 64;
bool writeSaverNameSlot(std::vector<std::uint8_t>& runtime, std::string_view saverName,
                        std::string_view slotFiller);

}  // namespace glimmer::pack
