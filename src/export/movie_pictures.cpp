#include "export/movie_pictures.h"

#include <gst/app/gstappsink.h>
#include <gst/video/video.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>

namespace glimmer {
namespace {

// A picture that takes longer than this to decode ends the movie's pictures: the last one
// stays, and no file may hold the export.
constexpr auto PictureWait = std::chrono::seconds(20);

std::string picturesPipeline(int width, int height) {
  // Scaled here to the size the panel shows, bilinear as the front end's painter draws; square
  // pixels and no borders, so that the scaler fills the size given instead of keeping the
  // stream's shape.
  return "videoconvert name=target ! videoscale method=bilinear add-borders=false ! "
         "video/x-raw,format=BGRx,width=" +
         std::to_string(width) + ",height=" + std::to_string(height) +
         ",pixel-aspect-ratio=1/1 ! appsink name=sink sync=false max-buffers=4";
}

// Where a picture starts in the movie: its running time, which counts from the start of play
// whatever time stamps the container gives.
std::uint64_t startNs(GstSample* sample) {
  const GstBuffer* buffer = gst_sample_get_buffer(sample);
  const GstSegment* segment = gst_sample_get_segment(sample);
  if (!buffer || !GST_BUFFER_PTS_IS_VALID(buffer)) return 0;
  if (!segment || segment->format != GST_FORMAT_TIME) return GST_BUFFER_PTS(buffer);
  const guint64 running =
      gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
  return running == GST_CLOCK_TIME_NONE ? 0 : running;
}

}  // namespace

MoviePictures::MoviePictures(std::filesystem::path file, int width, int height)
    : file_(std::move(file)), width_(width), height_(height) {
  start();
}

MoviePictures::~MoviePictures() {
  pipeline_.reset();
  if (current_) gst_sample_unref(current_);
  if (next_) gst_sample_unref(next_);
  if (sink_) gst_object_unref(sink_);
}

void MoviePictures::start() {
  if (current_) gst_sample_unref(std::exchange(current_, nullptr));
  if (next_) gst_sample_unref(std::exchange(next_, nullptr));
  if (sink_) gst_object_unref(std::exchange(sink_, nullptr));
  pipeline_.reset();
  ended_ = false;
  currentStartNs_ = 0;
  pipeline_ = std::make_unique<DecodingPipeline>(
      file_, picturesPipeline(width_, height_), "video/x-raw", "the pictures of " + file_.string());
  sink_ = childNamed(pipeline_->get(), "sink").release();
  if (!pipeline_->play()) ended_ = true;
}

GstSample* MoviePictures::pull() {
  if (ended_) return nullptr;
  auto* appSink = GST_APP_SINK(sink_);
  const auto giveUp = std::chrono::steady_clock::now() + PictureWait;
  while (std::chrono::steady_clock::now() < giveUp) {
    if (GstSample* sample = gst_app_sink_try_pull_sample(appSink, 100 * GST_MSECOND)) return sample;
    if (gst_app_sink_is_eos(appSink) || pipeline_->failed() || pipeline_->streamMissing()) break;
  }
  ended_ = true;
  return nullptr;
}

bool MoviePictures::advanceTo(std::uint64_t positionMs) {
  const std::uint64_t positionNs = positionMs * GST_MSECOND;
  bool changed = false;
  if (current_ && positionNs < currentStartNs_) {
    start();
    changed = true;
  }
  for (;;) {
    if (!next_) next_ = pull();
    if (!next_ || startNs(next_) > positionNs) break;
    if (current_) gst_sample_unref(current_);
    current_ = std::exchange(next_, nullptr);
    currentStartNs_ = startNs(current_);
    changed = true;
  }
  return changed;
}

void MoviePictures::drawInto(Bitmap32& target, int left, int top) const {
  if (!current_) return;
  GstVideoInfo info;
  GstCaps* caps = gst_sample_get_caps(current_);
  GstBuffer* buffer = gst_sample_get_buffer(current_);
  if (!caps || !buffer || !gst_video_info_from_caps(&info, caps)) return;
  GstVideoFrame frame;
  if (!gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) return;
  const int width = std::min(GST_VIDEO_FRAME_WIDTH(&frame), width_);
  const int height = std::min(GST_VIDEO_FRAME_HEIGHT(&frame), height_);
  const int firstX = std::max(0, -left);
  const int lastX = std::min(width, target.width() - left);
  const int stride = GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0);
  const auto* pixels = static_cast<const std::uint8_t*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
  // Rows as they come: the fourth byte is never read on the way to the encoder.
  const auto rowBytes = static_cast<std::size_t>(std::max(0, lastX - firstX)) * sizeof(Pixel32);
  for (int y = std::max(0, -top); y < height && top + y < target.height() && rowBytes > 0; ++y)
    std::memcpy(target.row(top + y) + left + firstX,
                pixels + static_cast<std::ptrdiff_t>(y) * stride + firstX * 4, rowBytes);
  gst_video_frame_unmap(&frame);
}

}  // namespace glimmer
