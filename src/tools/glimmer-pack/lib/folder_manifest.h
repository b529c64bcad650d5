#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace glimmer::pack {

struct FolderManifestOptions {
  bool captions = false;  // each item's caption is its file's name
};

// A manifest for the pictures, videos and music in `folder` (not its subfolders, no hidden
// files), sorted by name: pictures the runtime reads or the builder converts and videos become
// items, sounds melodies, with defaults for a photo show (each picture fitted to the screen for
// eight seconds, every transition, music looping, any input ends it). Paths are relative to
// `manifestFolder`, where the manifest is written. Throws std::runtime_error naming the folder
// when it cannot be read or holds nothing to show.
nlohmann::ordered_json manifestForFolder(const std::filesystem::path& folder,
                                         const std::filesystem::path& manifestFolder,
                                         const FolderManifestOptions& options);

}  // namespace glimmer::pack
