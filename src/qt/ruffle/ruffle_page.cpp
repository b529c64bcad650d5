#include "qt/ruffle/ruffle_page.h"

#include <QJsonDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QWidget>
#include <utility>

#include "qt/ruffle/ruffle_movie_scheme.h"
#include "qt/ruffle/ruffle_page_html.h"
#include "qt/ruffle/ruffle_sandbox.h"

namespace glimmer {
namespace {

QString quoted(const QString& text) {
  return QString::fromUtf8(
             QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact))
      .mid(1)
      .chopped(1);
}

}  // namespace

RufflePage::RufflePage(QtMoviePanel& panel, const std::filesystem::path& runtimeFolder)
    : panel_(panel),
      scheme_(std::make_unique<MovieSchemeHandler>(RufflePageHtml(QStringLiteral("ruffle/")),
                                                   runtimeFolder, nullptr)),
      profile_(MakeMovieProfile(*scheme_)),
      page_(std::make_unique<SandboxedMoviePage>(*profile_, nullptr)),
      view_(new QWebEngineView(&panel.widget())) {
  view_->setPage(page_.get());
  view_->setObjectName(QStringLiteral("flashMovieView"));
  view_->setContextMenuPolicy(Qt::NoContextMenu);
  view_->hide();
  if (auto* layout = panel.widget().layout()) layout->addWidget(view_);
  QObject::connect(view_, &QWebEngineView::loadFinished, view_,
                   [this](bool ok) { pageLoaded(ok); });
  QObject::connect(&pollTimer_, &QTimer::timeout, [this] { poll(); });
  page_->load(MoviePageUrl());
}

// The view belongs to the panel, which outlives the page: it goes now, and with it any answer
// of the page still on its way to this object.
RufflePage::~RufflePage() {
  pollTimer_.stop();
  delete view_;
  page_.reset();  // before its profile
}

int RufflePage::load(const std::filesystem::path& movie) {
  ++serial_;
  busy_ = true;
  state_ = {};
  state_.serial = serial_;
  state_.failed = pageFailed_;
  const QString url = scheme_->showMovie(movie, serial_).toString(QUrl::FullyEncoded);
  run(QStringLiteral("glimmerLoad(%1, %2)").arg(quoted(url)).arg(serial_));
  pollTimer_.start(PollIntervalMs);
  return serial_;
}

// The movie takes the panel's whole area from the video output, and lets the mouse through as the
// panel does.
void RufflePage::play() {
  if (QWidget* output = panel_.existingVideoOutput()) output->hide();
  view_->setAttribute(Qt::WA_TransparentForMouseEvents,
                      panel_.widget().testAttribute(Qt::WA_TransparentForMouseEvents));
  view_->show();
  run(QStringLiteral("glimmerPlay()"));
}

void RufflePage::stop() {
  busy_ = false;
  run(QStringLiteral("glimmerStop()"));
  view_->hide();
  if (QWidget* output = panel_.existingVideoOutput()) output->show();
  pollTimer_.stop();
}

void RufflePage::pageLoaded(bool ok) {
  if (pageReady_) return;
  pageReady_ = ok;
  pageFailed_ = !ok;
  if (!ok) {
    state_.failed = true;
    if (changed_) changed_();
    return;
  }
  // The emulator compiles while the first pictures show; a movie asked for meanwhile follows.
  if (waiting_.isEmpty()) page_->runJavaScript(QStringLiteral("glimmerWarmUp()"));
  for (const QString& script : std::exchange(waiting_, {})) page_->runJavaScript(script);
}

void RufflePage::run(const QString& script) {
  if (pageReady_) {
    page_->runJavaScript(script);
  } else if (!pageFailed_) {
    waiting_.append(script);
  }
}

void RufflePage::poll() {
  if (pageFailed_) {
    state_.failed = true;
    if (changed_) changed_();
    return;
  }
  if (!pageReady_) return;
  page_->runJavaScript(QStringLiteral("glimmerState()"),
                       [this](const QVariant& reported) { readState(reported); });
}

void RufflePage::readState(const QVariant& reported) {
  const QVariantMap values = reported.toMap();
  if (values.value(QStringLiteral("serial")).toInt() != serial_) return;
  state_.failed = values.value(QStringLiteral("failed")).toBool();
  state_.loaded = values.value(QStringLiteral("loaded")).toBool();
  state_.playing = values.value(QStringLiteral("playing")).toBool();
  if (state_.loaded) {
    state_.info = FlashMovieInfo{values.value(QStringLiteral("width")).toInt(),
                                 values.value(QStringLiteral("height")).toInt(),
                                 values.value(QStringLiteral("frameRate")).toDouble(),
                                 values.value(QStringLiteral("frameCount")).toInt()};
  }
  const int interval = state_.loaded && state_.playing ? PlayingPollIntervalMs : PollIntervalMs;
  if (pollTimer_.isActive() && pollTimer_.interval() != interval) pollTimer_.setInterval(interval);
  if (changed_) changed_();
}

}  // namespace glimmer
