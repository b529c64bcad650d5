#include <QtGui/qguiapplication_platform.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>

#include "core/graphics/pixel_transfer.h"
#include "qt/direct_presenter.h"

namespace glimmer {
namespace {

xcb_connection_t* qtConnection() {
  auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (application == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
    return nullptr;
  auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->connection() : nullptr;
}

bool succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie) {
  xcb_generic_error_t* error = xcb_request_check(connection, cookie);
  std::free(error);
  return error == nullptr;
}

// The window's depth, 0 when it cannot be read: only a 24-bit window takes the pixels as they
// are (blue, green, red, one unused byte, which is where the picture keeps its alpha).
std::uint8_t windowDepth(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
  const std::uint8_t depth = geometry != nullptr ? geometry->depth : 0;
  std::free(geometry);
  return depth;
}

// A System V segment the X server has attached, lent to a picture. The segment is marked for
// removal at once, so it goes with the last process that detaches, even after a crash.
struct SharedSegment {
  xcb_shm_seg_t id = 0;
  void* memory = nullptr;
};

std::optional<SharedSegment> attachSegment(xcb_connection_t* connection, std::size_t bytes) {
  const int segment = ::shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (segment < 0) return std::nullopt;
  void* memory = ::shmat(segment, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    ::shmctl(segment, IPC_RMID, nullptr);
    return std::nullopt;
  }
  const xcb_shm_seg_t id = xcb_generate_id(connection);
  const bool attached = succeeded(
      connection, xcb_shm_attach_checked(connection, id, static_cast<std::uint32_t>(segment), 1));
  ::shmctl(segment, IPC_RMID, nullptr);
  if (!attached) {
    ::shmdt(memory);
    return std::nullopt;
  }
  return SharedSegment{id, memory};
}

class X11ShmPresenter final : public DirectPresenter {
 public:
  explicit X11ShmPresenter(xcb_connection_t* connection) : connection_(connection) {}

  ~X11ShmPresenter() override {
    if (qtConnection() != connection_) return;  // the application's connection has gone
    waitUntilRead();
    for (const auto& [window, context] : contexts_) xcb_free_gc(connection_, context.gc);
    xcb_flush(connection_);
  }

  std::optional<Bitmap32> sharedPixels(Size size) override {
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    if (size.width <= 0 || size.height <= 0 || count > std::size_t{kMaxBitmapPixels})
      return std::nullopt;
    const auto segment = attachSegment(connection_, count * sizeof(Pixel32));
    if (!segment) return std::nullopt;
    auto* pixels = static_cast<Pixel32*>(segment->memory);
    segments_->emplace(pixels, segment->id);
    // The picture may outlive the presenter (it goes with the surface): what it needs to give
    // the segment back is held here, and the X side is left alone once the application's
    // connection has gone, as the server detaches a departed client's segments itself.
    auto release = [segments = segments_, id = segment->id, memory = segment->memory, pixels] {
      segments->erase(pixels);
      if (xcb_connection_t* connection = qtConnection()) xcb_shm_detach(connection, id);
      ::shmdt(memory);
    };
    return Bitmap32(size.width, size.height, LentPixels{pixels, count, std::move(release)});
  }

  bool show(const Bitmap32& pixels, const Rect& part, WId window, QPoint at) override {
    const auto segment = pixels.empty() ? segments_->end() : segments_->find(pixels.row(0));
    const Rect shown = intersectRects(part, pixels.bounds());
    // The request carries sizes and positions in 16 bits.
    constexpr int Limit = std::numeric_limits<std::int16_t>::max();
    if (segment == segments_->end() || shown.isEmpty() || window == 0 ||
        window > std::numeric_limits<xcb_window_t>::max() || pixels.width() > Limit ||
        pixels.height() > Limit || std::abs(at.x()) > Limit || std::abs(at.y()) > Limit)
      return false;
    const xcb_gcontext_t gc = contextFor(static_cast<xcb_window_t>(window));
    if (gc == 0) return false;
    xcb_shm_put_image(
        connection_, static_cast<xcb_window_t>(window), gc,
        static_cast<std::uint16_t>(pixels.width()), static_cast<std::uint16_t>(pixels.height()),
        static_cast<std::uint16_t>(shown.left), static_cast<std::uint16_t>(shown.top),
        static_cast<std::uint16_t>(shown.width()), static_cast<std::uint16_t>(shown.height()),
        static_cast<std::int16_t>(at.x() + shown.left),
        static_cast<std::int16_t>(at.y() + shown.top), 24, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
        segment->second, 0);
    xcb_flush(connection_);
    unread_ = true;
    return true;
  }

  // A request answered comes after every request before it: the server has read the pixels.
  void waitUntilRead() override {
    if (!unread_) return;
    unread_ = false;
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  }

 private:
  // A graphics context per window that takes the pixels as they are, 0 for a window that does
  // not (another depth, or gone).
  struct WindowContext {
    xcb_gcontext_t gc = 0;
  };

  xcb_gcontext_t contextFor(xcb_window_t window) {
    if (const auto known = contexts_.find(window); known != contexts_.end())
      return known->second.gc;
    WindowContext context;
    if (windowDepth(connection_, window) == 24) {
      context.gc = xcb_generate_id(connection_);
      const std::uint32_t noExposures = 0;
      if (!succeeded(connection_, xcb_create_gc_checked(connection_, context.gc, window,
                                                        XCB_GC_GRAPHICS_EXPOSURES, &noExposures)))
        context.gc = 0;
    }
    contexts_.emplace(window, context);
    return context.gc;
  }

  xcb_connection_t* connection_;
  std::shared_ptr<std::unordered_map<const Pixel32*, xcb_shm_seg_t>> segments_ =
      std::make_shared<std::unordered_map<const Pixel32*, xcb_shm_seg_t>>();
  std::unordered_map<xcb_window_t, WindowContext> contexts_;
  bool unread_ = false;
};

bool serverHasSharedMemory(xcb_connection_t* connection) {
  const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_shm_id);
  if (extension == nullptr || extension->present == 0) return false;
  xcb_shm_query_version_reply_t* version =
      xcb_shm_query_version_reply(connection, xcb_shm_query_version(connection), nullptr);
  const bool present = version != nullptr;
  std::free(version);
  return present;
}

}  // namespace

std::unique_ptr<DirectPresenter> makeDirectPresenter() {
  xcb_connection_t* connection = qtConnection();
  if (connection == nullptr || !serverHasSharedMemory(connection)) return nullptr;
  return std::make_unique<X11ShmPresenter>(connection);
}

}  // namespace glimmer
