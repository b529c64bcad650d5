#include "core/settings/file_settings_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/settings/settings_file_name.h"
#include "core/system/durable_file_write.h"

namespace glimmer {
namespace {

std::string escapeText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '"') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20 || byte >= 0x7F) {
      char buffer[5];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
      out += buffer;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::string unescapeText(std::string_view text, const std::string& where) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out.push_back(text[i]);
    } else if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == '"')) {
      out.push_back(text[++i]);
    } else if (i + 3 < text.size() && text[i + 1] == 'x' && hexDigit(text[i + 2]) >= 0 &&
               hexDigit(text[i + 3]) >= 0) {
      out.push_back(static_cast<char>(hexDigit(text[i + 2]) * 16 + hexDigit(text[i + 3])));
      i += 3;
    } else {
      throw SettingsStoreError(where + ": bad escape in a text value");
    }
  }
  return out;
}

using ValueMap = std::map<std::string, SettingsValue, std::less<>>;

SettingsValue parseValue(std::string_view typed, const std::string& where) {
  if (typed.starts_with("dword:")) {
    const std::string digits(typed.substr(6));
    char* end = nullptr;
    errno = 0;
    const long long number = std::strtoll(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || errno != 0 || number < INT32_MIN || number > INT32_MAX) {
      throw SettingsStoreError(where + ": bad integer value");
    }
    return static_cast<std::int32_t>(number);
  }
  if (typed.starts_with("sz:\"") && typed.size() >= 5 && typed.back() == '"') {
    return unescapeText(typed.substr(4, typed.size() - 5), where);
  }
  throw SettingsStoreError(where + ": value of unknown type");
}

ValueMap readValues(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsStoreError("cannot read " + file.string());
  ValueMap values;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    const std::string where = file.string() + ":" + std::to_string(number);
    const auto equals = line.find('=');
    if (equals == std::string::npos) throw SettingsStoreError(where + ": not a value line");
    values[unescapeText(line.substr(0, equals), where)] =
        parseValue(line.substr(equals + 1), where);
  }
  // A read that stopped before the end (a folder in the file's place, an I/O error) is no key.
  if (in.bad() || !in.eof()) throw SettingsStoreError("cannot read " + file.string());
  return values;
}

void writeDurably(const std::filesystem::path& file, const std::string& contents) {
  if (const auto failed = replaceFileDurably(file, contents)) {
    throw SettingsStoreError("cannot write " + failed->string());
  }
}

class FileSettingsKey : public SettingsKey {
 public:
  FileSettingsKey(std::filesystem::path file, std::string keyPath, ValueMap values)
      : file_(std::move(file)), keyPath_(std::move(keyPath)), values_(std::move(values)) {}

  std::optional<SettingsValue> readValue(std::string_view name) const override {
    const auto found = values_.find(name);
    if (found == values_.end()) return std::nullopt;
    return found->second;
  }
  void writeInteger(std::string_view name, std::int32_t value) override {
    values_[std::string(name)] = value;
    dirty_ = true;
  }
  void writeString(std::string_view name, std::string_view value) override {
    values_[std::string(name)] = std::string(value);
    dirty_ = true;
  }
  void deleteValue(std::string_view name) override {
    const auto found = values_.find(name);
    if (found == values_.end()) return;
    values_.erase(found);
    dirty_ = true;
  }
  void flush() override {
    if (!dirty_) return;
    std::ostringstream out;
    out << "; Glimmer settings of key " << escapeText(keyPath_) << "\n";
    for (const auto& [name, value] : values_) {
      out << escapeText(name) << '=';
      if (const auto* number = std::get_if<std::int32_t>(&value)) {
        out << "dword:" << *number << '\n';
      } else {
        out << "sz:\"" << escapeText(std::get<std::string>(value)) << "\"\n";
      }
    }
    writeDurably(file_, out.str());
    dirty_ = false;
  }

 private:
  std::filesystem::path file_;
  std::string keyPath_;
  ValueMap values_;
  bool dirty_ = false;
};

}  // namespace

FileSettingsStore::FileSettingsStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path FileSettingsStore::defaultFolder() {
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
    return std::filesystem::path(config) / "glimmer";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/tmp") / ".config" / "glimmer";
}

std::filesystem::path FileSettingsStore::fileForKey(std::string_view keyPath) const {
  while (keyPath.starts_with('\\')) keyPath.remove_prefix(1);
  return folder_ / settingsFileName(keyPath);
}

std::unique_ptr<SettingsKey> FileSettingsStore::openKey(std::string_view keyPath, bool create) {
  const auto file = fileForKey(keyPath);
  std::error_code error;
  const bool present = std::filesystem::exists(file, error);
  // Only a key that is not there falls back to the package defaults; a file that cannot even be
  // looked at must not hide the user's settings.
  if (error) throw SettingsStoreError("cannot read " + file.string() + ": " + error.message());
  if (present) {
    return std::make_unique<FileSettingsKey>(file, std::string(keyPath), readValues(file));
  }
  if (!create) return nullptr;
  std::filesystem::create_directories(folder_, error);
  if (error) throw SettingsStoreError("cannot create " + folder_.string());
  auto key = std::make_unique<FileSettingsKey>(file, std::string(keyPath), ValueMap{});
  return key;
}

}  // namespace glimmer
