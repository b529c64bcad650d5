#include "qt/ruffle/ruffle_movie_scheme.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace glimmer {
namespace {

constexpr const char* Host = "player";
constexpr const char* PagePath = "/player.html";
constexpr const char* RuntimePrefix = "/ruffle/";

QByteArray mimeTypeOf(const QString& name) {
  if (name.endsWith(QStringLiteral(".js"))) return "text/javascript";
  if (name.endsWith(QStringLiteral(".wasm"))) return "application/wasm";
  return "text/plain";
}

// The folder's regular files by name, read once: a file added later is not served.
QSet<QString> filesOf(const QString& folder) {
  QSet<QString> names;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Readable))
    names.insert(name);
  return names;
}

}  // namespace

void RegisterMovieScheme() {
  QWebEngineUrlScheme scheme(MovieScheme);
  // A host of its own gives the page an origin of its own, so that the emulator may fetch its
  // files and the movie from it; secure, so that nothing counts it as mixed content.
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
  QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl MoviePageUrl() {
  return QUrl(QStringLiteral("%1://%2%3").arg(MovieScheme, Host, PagePath));
}

MovieSchemeHandler::MovieSchemeHandler(QByteArray pageHtml,
                                       const std::filesystem::path& runtimeFolder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent),
      pageHtml_(std::move(pageHtml)),
      runtimeFolder_(QString::fromStdString(runtimeFolder.string())),
      runtimeFiles_(filesOf(runtimeFolder_)) {}

QUrl MovieSchemeHandler::showMovie(const std::filesystem::path& movie, int serial) {
  moviePath_ = QStringLiteral("/movie/%1.swf").arg(serial);
  movieFile_ = QString::fromStdString(movie.string());
  QUrl url = MoviePageUrl();
  url.setPath(moviePath_);
  return url;
}

void MovieSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
  const QUrl url = job->requestUrl();
  if (job->requestMethod() != "GET" || url.host() != QLatin1String(Host) || url.hasQuery()) {
    job->fail(QWebEngineUrlRequestJob::RequestDenied);
    return;
  }
  const QString path = url.path();
  if (path == QLatin1String(PagePath)) {
    auto* page = new QBuffer(job);
    page->setData(pageHtml_);
    job->reply("text/html", page);
  } else if (path.startsWith(QLatin1String(RuntimePrefix)) &&
             runtimeFiles_.contains(path.mid(static_cast<qsizetype>(strlen(RuntimePrefix))))) {
    const QString name = path.mid(static_cast<qsizetype>(strlen(RuntimePrefix)));
    serveFile(job, runtimeFolder_ + '/' + name, mimeTypeOf(name));
  } else if (!moviePath_.isEmpty() && path == moviePath_) {
    serveFile(job, movieFile_, "application/x-shockwave-flash");
  } else {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
  }
}

void MovieSchemeHandler::serveFile(QWebEngineUrlRequestJob* job, const QString& file,
                                   const QByteArray& mimeType) {
  auto* content = new QFile(file, job);
  if (!content->open(QIODevice::ReadOnly)) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  job->reply(mimeType, content);
}

}  // namespace glimmer
