// Every Qt test runs inside one QApplication on the offscreen platform, so that widgets, timers
// and QTest work without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtApplicationEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef GLIMMER_FLASH_PLUGIN_FILE
    if (qEnvironmentVariableIsEmpty("GLIMMER_FLASH_PLUGIN"))
      qputenv("GLIMMER_FLASH_PLUGIN", GLIMMER_FLASH_PLUGIN_FILE);
#endif
    application_ = std::make_unique<QApplication>(argumentCount_, arguments_);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    application_.reset();
  }

 private:
  int argumentCount_ = 1;
  char programName_[9] = "qt_tests";
  char* arguments_[2] = {programName_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
