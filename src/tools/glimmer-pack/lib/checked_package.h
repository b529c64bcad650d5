#pragma once

#include <nlohmann/json.hpp>

#include "core/package/package_writer.h"
#include "core/package/saver_package.h"
#include "core/system/read_only_file.h"
#include "tools/glimmer-pack/lib/package_checks.h"

namespace glimmer::pack {

// What is about to be built, with the file names the manifest gives each record.
CheckedPackage checkedFromContents(const PackageContents& contents, const nlohmann::json& manifest);

// A saver read back: each record's file is looked at through its first bytes, read (and
// inflated) within the file's bounds; a file whose data cannot be read carries the reason.
// Throws DamagedPackage when the saver file itself cannot be opened again.
CheckedPackage checkedFromSaver(const SaverPackage& package);

// The leading bytes (at most `limit`) of an embedded file: stored bytes as they are, packed ones
// inflated. Reads only inside the file. Throws DamagedPackage when the data is not there or the
// stream is damaged before `limit` bytes come out.
std::vector<std::uint8_t> embeddedFileHead(const ReadOnlyFile& file, const EmbeddedData& record,
                                           std::int64_t position, std::size_t limit);

}  // namespace glimmer::pack
