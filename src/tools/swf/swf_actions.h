#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmer {

// ActionScript 1 byte code for a frame's DoAction tag, written one action at a time. The stack
// actions take their operands from what was pushed before, as the player runs them.
class SwfActions {
 public:
  SwfActions& push(std::string_view text);
  SwfActions& push(float number);
  SwfActions& getVariable();   // name -> value
  SwfActions& setVariable();   // name, value ->
  SwfActions& stringEquals();  // a, b -> a == b
  SwfActions& setProperty();   // target, property index, value ->
  // Runs `then` only when the value on the stack is true.
  SwfActions& whenTrue(const SwfActions& then);
  SwfActions& gotoFrame(std::uint16_t zeroBasedFrame);
  SwfActions& play();
  SwfActions& stop();
  // getURL(url, target), also the form of fscommand ("FSCommand:" before the command).
  SwfActions& getUrl(std::string_view url, std::string_view target);
  // loadVariablesNum(url, level): the variables the text at `url` holds go to that level.
  SwfActions& loadVariablesNum(std::string_view url, int level);
  SwfActions& fsCommand(std::string_view command, std::string_view arguments);
  // The actions of `more`, after these.
  SwfActions& append(const SwfActions& more);

  // The actions without the closing end action (the DoAction tag adds it).
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  SwfActions& action(std::uint8_t code, const std::vector<std::uint8_t>& payload = {});

  std::vector<std::uint8_t> bytes_;
};

// Indexes of the movie clip properties setProperty takes.
enum class SwfProperty : int { Alpha = 6, Visible = 7 };

// `movie` (as WriteSwf makes it) with frame i's actions in a DoAction tag before its i-th
// ShowFrame; frames beyond the list keep none. The header's length is corrected.
std::vector<std::uint8_t> WithFrameActions(const std::vector<std::uint8_t>& movie,
                                           const std::vector<SwfActions>& frames);

}  // namespace glimmer
