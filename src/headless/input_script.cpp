#include "headless/input_script.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "core/app/run_mode.h"

namespace glimmer {
namespace {

constexpr std::array<std::pair<std::string_view, WindowMessage>, 8> MessageNames{{
    {"KeyDown", WindowMessage::KeyDown},
    {"KeyUp", WindowMessage::KeyUp},
    {"SysKeyDown", WindowMessage::SysKeyDown},
    {"SysKeyUp", WindowMessage::SysKeyUp},
    {"MouseMove", WindowMessage::MouseMove},
    {"LeftButtonDown", WindowMessage::LeftButtonDown},
    {"RightButtonDown", WindowMessage::RightButtonDown},
    {"MiddleButtonDown", WindowMessage::MiddleButtonDown},
}};

std::uint32_t keyCode(const nlohmann::json& key) {
  if (key.is_number_unsigned()) return key.get<std::uint32_t>();
  if (!key.is_string()) throw std::invalid_argument("\"key\" must be a number or a key name");
  const auto name = key.get<std::string>();
  if (name == "Esc") return VkEscape;
  if (name == "F1") return VkF1;
  if (name == "F2") return VkF2;
  if (name == "Space") return 0x20;
  if (name == "Enter") return 0x0D;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return static_cast<std::uint32_t>(std::toupper(static_cast<unsigned char>(name[0])));
  throw std::invalid_argument("unknown key name \"" + name + "\"");
}

WindowMessage messageNamed(const std::string& name) {
  for (const auto& [known, message] : MessageNames)
    if (known == name) return message;
  throw std::invalid_argument("unknown message \"" + name + "\"");
}

ScriptedInput readEntry(const nlohmann::json& line) {
  ScriptedInput input;
  const auto time = line.at("t").get<double>();
  if (!(time >= 0) || time > 1e12) throw std::invalid_argument("\"t\" is out of range");
  input.time = static_cast<std::uint64_t>(time);
  const auto message = line.at("message").get<std::string>();
  input.event.cursor = {line.value("x", 0), line.value("y", 0)};
  if (message == "Minimize") {
    input.minimize = true;
  } else if (message == "Toolbar") {
    input.toolbarAction = true;
    input.action = line.at("action").get<std::string>();
  } else if (message == "Resize") {
    const int width = line.at("width").get<int>();
    const int height = line.at("height").get<int>();
    if (width < 1 || height < 1 || width > MaxWindowedEdge || height > MaxWindowedEdge)
      throw std::invalid_argument("\"width\" and \"height\" must be 1 to " +
                                  std::to_string(MaxWindowedEdge));
    input.resize = Size{width, height};
  } else {
    input.event.message = messageNamed(message);
    if (line.contains("key")) input.event.key = keyCode(line.at("key"));
  }
  return input;
}

}  // namespace

std::deque<ScriptedInput> readInputScript(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::invalid_argument("cannot read the input script " + file.string());
  std::deque<ScriptedInput> inputs;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.find_first_not_of(" \t\r") == std::string::npos) continue;
    try {
      inputs.push_back(readEntry(nlohmann::json::parse(text)));
    } catch (const std::exception& error) {
      throw std::invalid_argument(file.string() + ":" + std::to_string(number) + ": " +
                                  error.what());
    }
  }
  std::stable_sort(inputs.begin(), inputs.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  return inputs;
}

nlohmann::json inputLogFields(const ScriptedInput& input) {
  nlohmann::json fields = {{"x", input.event.cursor.x}, {"y", input.event.cursor.y}};
  if (input.minimize) fields["message"] = "Minimize";
  if (input.toolbarAction) fields["action"] = input.action;
  if (input.resize) {
    fields["message"] = "Resize";
    fields["width"] = input.resize->width;
    fields["height"] = input.resize->height;
  } else if (!input.minimize && !input.toolbarAction) {
    fields["message"] = static_cast<std::uint32_t>(input.event.message);
    fields["key"] = input.event.key;
  }
  return fields;
}

}  // namespace glimmer
