#include "platform/ffmpeg/track.h"

#include <algorithm>

namespace platform::ffmpeg {
namespace {

constexpr const char* kContainers = "wav,mp3,bink,avi";
constexpr int kReadBufferSize = 16384;
constexpr std::int64_t kMostPixels = 4096 * 4096;
constexpr AVRational kMillisecond = {1, 1000};

}  // namespace

std::unique_ptr<Track> Track::open(SharedBytes file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    auto track = std::make_unique<Track>();
    track->file_ = std::move(file);
    if (!track->packet_ || !track->frame_ || !track->open_container() || !track->open_decoder(type)) return nullptr;
    return track;
}

int Track::read_bytes(void* track, std::uint8_t* buffer, int size) {
    Track& self = *static_cast<Track*>(track);
    const int count = static_cast<int>(std::min<std::int64_t>(size, std::ssize(*self.file_) - self.position_));
    if (count <= 0) return AVERROR_EOF;
    std::copy_n(self.file_->begin() + self.position_, count, buffer);
    self.position_ += count;
    return count;
}

std::int64_t Track::seek_bytes(void* track, std::int64_t offset, int whence) {
    Track& self = *static_cast<Track*>(track);
    const std::int64_t size = std::ssize(*self.file_);
    if (whence & AVSEEK_SIZE) return size;
    if ((whence & ~AVSEEK_FORCE) != SEEK_SET || offset < 0 || offset > size) return AVERROR(EINVAL);
    return self.position_ = offset;
}

void Track::free_reader(AVIOContext** reader) {
    av_freep(&(*reader)->buffer);
    avio_context_free(reader);
}

bool Track::open_container() {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
    if (!buffer) return false;
    reader_.reset(avio_alloc_context(buffer, kReadBufferSize, 0, this, read_bytes, nullptr, seek_bytes));
    AVFormatContext* format = reader_ ? avformat_alloc_context() : nullptr;
    if (!format) return false;
    format->pb = reader_.get();
    format->format_whitelist = av_strdup(kContainers);
    format->io_open = [](AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); };
    // A failure frees the context.
    if (avformat_open_input(&format, "", nullptr, nullptr) < 0) return false;
    format_.reset(format);
    return avformat_find_stream_info(format, nullptr) >= 0;
}

bool Track::open_decoder(AVMediaType type) {
    const AVCodec* decoder = nullptr;
    index_ = av_find_best_stream(format_.get(), type, -1, -1, &decoder, 0);
    if (index_ < 0) return false;
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_ || avcodec_parameters_to_context(codec_.get(), stream().codecpar) < 0) return false;
    codec_->pkt_timebase = stream().time_base;
    codec_->max_pixels = kMostPixels;
    return avcodec_open2(codec_.get(), decoder, nullptr) >= 0;
}

// After the last packet the decoder is told to give up what it holds back.
int Track::feed_decoder() {
    while (av_read_frame(format_.get(), packet_.get()) >= 0) {
        const bool ours = packet_->stream_index == index_ && packet_->size > 0;
        const int status = ours ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
        av_packet_unref(packet_.get());
        if (ours) return status;
    }
    return avcodec_send_packet(codec_.get(), nullptr);
}

const AVFrame* Track::next_frame() {
    while (status_ >= 0) {
        status_ = avcodec_receive_frame(codec_.get(), frame_.get());
        if (status_ >= 0) return frame_.get();
        if (status_ == AVERROR(EAGAIN)) status_ = feed_decoder();
    }
    return nullptr;
}

void Track::seek(int milliseconds) {
    const std::int64_t time = av_rescale_q(milliseconds, kMillisecond, stream().time_base);
    status_ = av_seek_frame(format_.get(), index_, time, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(codec_.get());
}

std::string Track::error() const {
    if (status_ >= 0 || status_ == AVERROR_EOF) return {};
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(status_, text, sizeof text);
    return text;
}

}  // namespace platform::ffmpeg
