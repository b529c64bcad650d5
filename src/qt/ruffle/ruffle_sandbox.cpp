#include "qt/ruffle/ruffle_sandbox.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineQuotaRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

#include "qt/ruffle/ruffle_movie_scheme.h"

namespace glimmer {
namespace {

void closeSettings(QWebEngineSettings& settings) {
  using S = QWebEngineSettings;
  for (const S::WebAttribute off : {S::LocalContentCanAccessFileUrls,
                                    S::LocalContentCanAccessRemoteUrls,
                                    S::JavascriptCanOpenWindows,
                                    S::JavascriptCanAccessClipboard,
                                    S::JavascriptCanPaste,
                                    S::AllowWindowActivationFromJavaScript,
                                    S::PluginsEnabled,
                                    S::FullScreenSupportEnabled,
                                    S::ScreenCaptureEnabled,
                                    S::AllowRunningInsecureContent,
                                    S::AllowGeolocationOnInsecureOrigins,
                                    S::HyperlinkAuditingEnabled,
                                    S::DnsPrefetchEnabled,
                                    S::PdfViewerEnabled,
                                    S::NavigateOnDropEnabled,
                                    S::SpatialNavigationEnabled,
                                    S::TouchIconsEnabled,
                                    S::FocusOnNavigationEnabled,
                                    S::AutoLoadIconsForPage,
                                    S::ShowScrollBars})
    settings.setAttribute(off, false);
  for (const S::WebAttribute on : {S::WebRTCPublicInterfacesOnly, S::JavascriptEnabled})
    settings.setAttribute(on, true);
  settings.setUnknownUrlSchemePolicy(S::DisallowUnknownUrlSchemes);
}

}  // namespace

void MovieSchemeOnly::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (info.requestUrl().scheme() != QLatin1String(MovieScheme)) info.block(true);
}

std::unique_ptr<QWebEngineProfile> MakeMovieProfile(QWebEngineUrlSchemeHandler& handler) {
  auto profile = std::make_unique<QWebEngineProfile>();  // no name: off the record
  profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  profile->setSpellCheckEnabled(false);
  profile->setUrlRequestInterceptor(new MovieSchemeOnly(profile.get()));
  profile->installUrlSchemeHandler(MovieScheme, &handler);
  QObject::connect(profile.get(), &QWebEngineProfile::downloadRequested,
                   [](QWebEngineDownloadRequest* download) { download->cancel(); });
  closeSettings(*profile->settings());
  return profile;
}

SandboxedMoviePage::SandboxedMoviePage(QWebEngineProfile& profile, QObject* parent)
    : QWebEnginePage(&profile, parent) {
  closeSettings(*settings());
  settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
  connect(this, &QWebEnginePage::featurePermissionRequested, this,
          [this](const QUrl& origin, Feature feature) {
            setFeaturePermission(origin, feature, PermissionDeniedByUser);
          });
  connect(this, &QWebEnginePage::fullScreenRequested,
          [](QWebEngineFullScreenRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::fileSystemAccessRequested,
          [](QWebEngineFileSystemAccessRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::quotaRequested,
          [](QWebEngineQuotaRequest request) { request.reject(); });
  connect(this, &QWebEnginePage::registerProtocolHandlerRequested,
          [](QWebEngineRegisterProtocolHandlerRequest request) { request.reject(); });
}

// Only the movie page itself is ever loaded, and only by the player.
bool SandboxedMoviePage::acceptNavigationRequest(const QUrl& url, NavigationType type,
                                                 bool isMainFrame) {
  return isMainFrame && type == NavigationTypeTyped && url == MoviePageUrl();
}

}  // namespace glimmer
