#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <span>

namespace glimmer {

// A new file of this process, created exclusively (an existing name is an error, as with O_EXCL),
// open for writing. Returns INVALID_HANDLE_VALUE with the system's error when it cannot be made.
HANDLE createNewFile(const std::filesystem::path& path);

// Writes every byte; false with the system's error set when the system refuses part of them.
bool writeWholly(HANDLE file, std::span<const std::uint8_t> bytes);

// Puts `from` in the place of `to`, replacing it, once the data has reached the disk.
bool replaceWith(const std::filesystem::path& from, const std::filesystem::path& to);

// A name beside `target` that nothing else uses: the target's name, the process and a counter.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& target);

}  // namespace glimmer
