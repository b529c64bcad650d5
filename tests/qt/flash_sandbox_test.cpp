// A Flash movie's world is its own file: hostile movies try to read a file beside them and one
// by absolute path, to reach a local server by every route the emulator offers, to open windows
// and to call out of the player. Each movie shows its square only once its attempt has run (or,
// for the reads, only when the planted text arrived), so a missing square proves nothing leaked
// only beside a movie that shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <string>

#include "flash_stage.h"
#include "qt_test_support.h"
#include "tools/swf/swf_actions.h"
#include "tools/swf/swf_writer.h"

namespace glimmer::test {
namespace {

using namespace std::chrono_literals;

// Movies in turn take one backdrop and the other, so that the next movie is seen to play.
constexpr std::uint32_t Backdrops[] = {0x3366CC, 0x993399};
constexpr std::uint32_t Square = 0x33CC66;
constexpr const char* Planted = "planted";

// A server on the loopback interface that counts the connections made to it.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        ++connections_;
        socket->close();
        socket->deleteLater();
      }
    });
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/" + path;
  }
  int connections() const { return connections_; }

 private:
  QTcpServer server_;
  int connections_ = 0;
};

SwfActions setVisible(bool visible) {
  return SwfActions()
      .push("")
      .push(static_cast<float>(SwfProperty::Visible))
      .push(visible ? 1.0f : 0.0f)
      .setProperty();
}

// Frame 1 hides the movie and runs `attempt`; frame 2 shows it and stops once `t` holds the
// planted text; frame 3 goes back to frame 2.
std::vector<std::uint8_t> probeMovie(const SwfActions& attempt, std::uint32_t backdrop) {
  const auto still = WriteSwf({.width = 160,
                               .height = 120,
                               .backgroundRgb = backdrop,
                               .rectangles = {{40, 30, 40, 30, Square}},
                               .frameRate = 30,
                               .frameCount = 3});
  SwfActions first = setVisible(false);
  first.append(attempt);
  SwfActions check;
  check.push("t").getVariable().push(Planted).stringEquals().whenTrue(setVisible(true).stop());
  SwfActions loop;
  loop.gotoFrame(1).play();
  return WithFrameActions(still, {first, check, loop});
}

// The planted text set by the movie itself, then `attempt`: the square shows once the movie has
// gone on past the attempt (a refused address may end the frame's actions there).
SwfActions showThen(const SwfActions& attempt) {
  return SwfActions().push("t").push(Planted).setVariable().append(attempt);
}

struct Hostile {
  std::string name;
  SwfActions attempt;
  bool showsAfterwards;  // the square proves the movie reached the attempt
};

class FlashSandbox : public testing::Test {
 protected:
  void SetUp() override {
    if (!stage_.available())
      GTEST_SKIP() << "built without the web engine, or the Flash emulator's files are missing "
                      "(scripts/fetch-ruffle.sh)";
    stage_.players->warmUp(stage_.panel);
    writeFileBytes(dir_ / "planted.txt", text(std::string("t=") + Planted + "&"));
  }
  static std::vector<unsigned char> text(const std::string& s) { return {s.begin(), s.end()}; }

  bool squareShown() { return near(stage_.screen().pixelColor(60, 45), Square); }

  // Plays the movie of `attempt` beside the planted file; true once its square shows within
  // `wait`.
  bool play(const std::string& name, const SwfActions& attempt, std::chrono::milliseconds wait) {
    const std::uint32_t backdrop = Backdrops[movies_++ % 2];
    const auto movie = probeMovie(attempt, backdrop);
    const auto file = dir_ / (name + ".swf");
    writeFileBytes(file, {movie.begin(), movie.end()});
    stage_.failures = 0;
    player_ = stage_.start(file, 160, 120);
    const bool started =
        waitUntil([&] { return near(stage_.screen().pixelColor(10, 10), backdrop); }, 30s);
    EXPECT_TRUE(started) << name << ": the movie does not play at all";
    return waitUntil([&] { return squareShown(); }, wait);
  }

  MovieWindow stage_;
  ScratchDir dir_;
  LoopbackServer server_;
  std::unique_ptr<FlashPlayer> player_;
  int movies_ = 0;
};

TEST_F(FlashSandbox, AMovieReadsNoFileAndReachesNoServerNoWindowAndNothingOutsideThePlayer) {
  const std::string planted = (dir_ / "planted.txt").string();
  ASSERT_TRUE(play("control", showThen({}), 10s))
      << "a movie that sets the text itself shows its square";

  const std::vector<Hostile> hostile = {
      {"absolute file URL", SwfActions().loadVariablesNum("file://" + planted, 0), false},
      {"relative path", SwfActions().loadVariablesNum("planted.txt", 0), false},
      {"plain absolute path", SwfActions().loadVariablesNum(planted, 0), false},
      {"remote variables", showThen(SwfActions().loadVariablesNum(server_.url("vars"), 0)), true},
      {"new window", showThen(SwfActions().getUrl(server_.url("blank"), "_blank")), true},
      {"navigation", showThen(SwfActions().getUrl(server_.url("self"), "_self")), true},
      {"script URL",
       showThen(SwfActions().getUrl("javascript:location='" + server_.url("js") + "'", "")), true},
      {"fscommand", showThen(SwfActions().fsCommand("exec", server_.url("exec"))), true},
  };
  const auto windowsBefore = QApplication::topLevelWidgets().size();
  for (const Hostile& h : hostile) {
    const bool shown = play(h.name, h.attempt, h.showsAfterwards ? 10s : 2s);
    if (h.showsAfterwards) {
      EXPECT_TRUE(shown) << h.name << ": the attempt never ran";
      waitUntil([] { return false; }, 1s);  // time for a request on its way
    } else {
      EXPECT_FALSE(shown) << h.name << ": the movie read the planted file";
    }
    EXPECT_EQ(server_.connections(), 0) << h.name << ": a request reached the server";
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore) << h.name << ": a new window";
    EXPECT_EQ(stage_.failures, 0) << h.name;
  }
}

}  // namespace
}  // namespace glimmer::test
