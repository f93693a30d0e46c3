#include "platform/movie.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "platform/ffmpeg/track.h"

namespace platform {
namespace {

using ffmpeg::Track;

constexpr double kSlowestFrameRate = 1;
constexpr double kFastestFrameRate = 120;
// The converter writes whole vectors, and so a little beyond the last row.
constexpr std::size_t kSparePixels = 64;

class DecodedMovie final : public Movie {
public:
    explicit DecodedMovie(std::unique_ptr<Track> track)
        : track_(std::move(track)),
          width_(track_->codec().width),
          height_(track_->codec().height),
          pixels_(static_cast<std::size_t>(width_) * height_ + kSparePixels) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

    bool advance() override {
        const AVFrame* frame = track_->next_frame();
        if (!frame) return false;
        converter_.reset(sws_getCachedContext(converter_.release(), frame->width, frame->height,
                                              static_cast<AVPixelFormat>(frame->format), width_, height_,
                                              AV_PIX_FMT_RGB565, SWS_BILINEAR, nullptr, nullptr, nullptr));
        if (!converter_) return false;
        std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(pixels_.data())};
        const int strides[4] = {width_ * static_cast<int>(sizeof pixels_[0])};
        sws_scale(converter_.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
        ++pictures_decoded_;
        return true;
    }

    std::span<const std::uint16_t> picture() const override { return {pixels_.data(), pixels_.size() - kSparePixels}; }

    int next_picture_time() const override {
        const AVRational stated = track_->stream().avg_frame_rate;
        const double rate = stated.den > 0 ? av_q2d(stated) : kFastestFrameRate;
        return static_cast<int>(pictures_decoded_ * 1000.0 / std::clamp(rate, kSlowestFrameRate, kFastestFrameRate));
    }

    std::string error() const override { return track_->error(); }

private:
    std::unique_ptr<Track> track_;
    int width_;
    int height_;
    std::vector<std::uint16_t> pixels_;
    std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter_{nullptr, sws_freeContext};
    int pictures_decoded_ = 0;
};

}  // namespace

std::unique_ptr<Movie> open_movie(SharedBytes file) {
    auto track = Track::open(std::move(file), AVMEDIA_TYPE_VIDEO);
    if (!track || track->codec().width <= 0 || track->codec().height <= 0) return nullptr;
    return std::make_unique<DecodedMovie>(std::move(track));
}

}  // namespace platform
