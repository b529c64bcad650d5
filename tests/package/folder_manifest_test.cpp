// A manifest for a folder's media: what becomes an item or a melody, in name order, with paths
// from the manifest's own folder; a folder with nothing to show is refused by name.
#include "tools/glimmer-pack/lib/folder_manifest.h"

#include <gtest/gtest.h>

#include "package/package_fixture.h"

namespace glimmer::test {
namespace {

std::vector<std::string> filesOf(const nlohmann::ordered_json& list) {
  std::vector<std::string> files;
  for (const auto& record : list) files.push_back(record["File"].get<std::string>());
  return files;
}

TEST(FolderManifest, PicturesAndVideosBecomeItemsAndSoundsMelodiesInNameOrder) {
  const ScratchDir dir;
  const auto trip = dir / "Trip";
  std::filesystem::create_directories(trip / "more");
  for (const char* name :
       {"b.png", "a.JPG", "d.mpg", ".hidden.png", "song.mp3", "notes.txt", "more/deep.png"}) {
    writeFileBytes(trip / name, bytesOf("x"));
  }
  const auto manifest = pack::manifestForFolder(trip, dir.path(), {.captions = true});
  EXPECT_EQ(filesOf(manifest["Items"]),
            (std::vector<std::string>{"Trip/a.JPG", "Trip/b.png", "Trip/d.mpg"}));
  EXPECT_EQ(filesOf(manifest["Melodies"]), std::vector<std::string>{"Trip/song.mp3"});
  EXPECT_EQ(manifest["Items"][0]["Extension"], ".JPG");
  EXPECT_EQ(manifest["Items"][1]["CaptionText"], "b");
  EXPECT_EQ(manifest["Strings"]["SaverName"], "Trip");
}

TEST(FolderManifest, AFolderWithNothingToShowIsRefusedByName) {
  const ScratchDir dir;
  writeFileBytes(dir / "song.mp3", bytesOf("x"));
  try {
    pack::manifestForFolder(dir.path(), dir.path(), {});
    FAIL() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(dir.path().string()), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace glimmer::test
