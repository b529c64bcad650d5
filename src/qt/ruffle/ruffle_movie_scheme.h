#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>
#include <filesystem>

namespace glimmer {

// The origin a movie's page lives in: the page, the emulator's files and the one movie being
// shown, and nothing else. Nothing of the user's files and nothing of the network is part of it.
inline constexpr const char* MovieScheme = "glimmer-movie";

// Makes the scheme known to the web engine; must run before the engine starts (the first page).
void RegisterMovieScheme();

// The page's own address.
QUrl MoviePageUrl();

// Answers requests of the movie scheme: the page, the files of the emulator's folder (as they
// were when the handler was made), and the current movie under its serial. Every other address,
// an older movie's among them, and every method but GET is refused.
class MovieSchemeHandler final : public QWebEngineUrlSchemeHandler {
 public:
  MovieSchemeHandler(QByteArray pageHtml, const std::filesystem::path& runtimeFolder,
                     QObject* parent);

  // The address `movie` is served at from now on, in place of the one before.
  QUrl showMovie(const std::filesystem::path& movie, int serial);

  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  void serveFile(QWebEngineUrlRequestJob* job, const QString& file, const QByteArray& mimeType);

  QByteArray pageHtml_;
  QString runtimeFolder_;
  QSet<QString> runtimeFiles_;
  QString moviePath_;
  QString movieFile_;
};

}  // namespace glimmer
