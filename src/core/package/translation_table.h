#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimmer {

// Keys and values in text order; duplicates stay and the first one wins. Line breaks inside keys
// and values are written as "#13" in the table text.
class TranslationTable {
 public:
  // An empty section name takes the entries of every section.
  static TranslationTable parse(std::string_view tableText, std::string_view sectionName);

  std::string translate(std::string_view englishText) const;
  std::size_t size() const { return keys_.size(); }

 private:
  std::vector<std::string> keys_;
  std::vector<std::string> values_;
};

}  // namespace glimmer
