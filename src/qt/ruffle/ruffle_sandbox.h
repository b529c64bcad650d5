#pragma once

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <memory>

namespace glimmer {

// Refuses every request the page makes outside the movie scheme: no network and no file, by
// whatever route the page or a later engine finds.
class MovieSchemeOnly final : public QWebEngineUrlRequestInterceptor {
 public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// A profile that keeps nothing on disk (no cookies, no cache, no storage), downloads nothing,
// and sends every request through MovieSchemeOnly. `handler` answers the movie scheme.
std::unique_ptr<QWebEngineProfile> MakeMovieProfile(QWebEngineUrlSchemeHandler& handler);

// The page of the movie profile: it shows the movie page and goes nowhere else: navigation,
// new windows, dialogs, file choosers and permissions are all refused, and the settings that
// would open the page to local files, to the network or to the desktop are off.
class SandboxedMoviePage final : public QWebEnginePage {
 public:
  SandboxedMoviePage(QWebEngineProfile& profile, QObject* parent);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
  QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override {
    return {};
  }
  void javaScriptAlert(const QUrl&, const QString&) override {}
  bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
  bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
    return false;
  }
};

}  // namespace glimmer
