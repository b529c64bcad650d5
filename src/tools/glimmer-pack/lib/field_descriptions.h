#pragma once

#include <map>
#include <string>
#include <string_view>

namespace glimmer::pack {

// What each manifest field means to the runtime, keyed "Section.Field" ("Trailer.Seconds",
// "Items.CaptionPosition"); the fields every record begins with are keyed "Record.Field".
const std::map<std::string, std::string, std::less<>>& manifestFieldDescriptions();

}  // namespace glimmer::pack
