#include "platform/sound.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>

#include "platform/ffmpeg/track.h"

namespace platform {
namespace {

using ffmpeg::Track;

constexpr std::size_t kLongestSample = 300 * kSoundRate;
constexpr int kLowestFileRate = 1000;

class Stream final : public SoundSource {
public:
    static std::unique_ptr<Stream> open(SharedBytes file) {
        auto stream = std::make_unique<Stream>();
        stream->track_ = Track::open(std::move(file), AVMEDIA_TYPE_AUDIO);
        return stream->track_ && stream->open_converter() ? std::move(stream) : nullptr;
    }

    std::optional<SoundFrame> next() override {
        while (position_ == decoded_.size()) {
            if (!decode_more()) return std::nullopt;
        }
        return decoded_[position_++];
    }

    void seek(int milliseconds) override {
        track_->seek(milliseconds);
        position_ = decoded_.size();
    }

    int file_rate() const { return rate_; }
    int file_channels() const { return channels_; }

private:
    bool open_converter() {
        const AVCodecContext& codec = track_->codec();
        rate_ = codec.sample_rate;
        channels_ = codec.ch_layout.nb_channels;
        format_ = codec.sample_fmt;
        if (rate_ < kLowestFileRate) return false;
        AVChannelLayout from, to;
        av_channel_layout_default(&from, channels_);
        av_channel_layout_default(&to, 2);
        SwrContext* converter = nullptr;
        swr_alloc_set_opts2(&converter, &to, AV_SAMPLE_FMT_S16, kSoundRate, &from, format_, rate_, 0, nullptr);
        converter_.reset(converter);
        if (!converter) return false;
        constexpr double kMonoToBothSides[] = {1, 1};
        if (channels_ == 1) swr_set_matrix(converter, kMonoToBothSides, 1);
        return swr_init(converter) >= 0;
    }

    // A file that changes its format on the way ends there.
    bool decode_more() {
        const AVFrame* frame = track_->next_frame();
        if (!frame || frame->format != format_ || frame->ch_layout.nb_channels != channels_) return false;
        decoded_.resize(std::max(0, swr_get_out_samples(converter_.get(), frame->nb_samples)));
        auto* output = reinterpret_cast<std::uint8_t*>(decoded_.data());
        const int count = swr_convert(converter_.get(), &output, static_cast<int>(decoded_.size()),
                                      const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        decoded_.resize(std::max(0, count));
        position_ = 0;
        return count >= 0;
    }

    std::unique_ptr<Track> track_;
    ffmpeg::Owned<SwrContext, swr_free> converter_;
    int rate_ = 0;
    int channels_ = 0;
    AVSampleFormat format_ = AV_SAMPLE_FMT_NONE;
    std::vector<SoundFrame> decoded_;
    std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<SoundSource> open_sound_stream(SharedBytes file) { return Stream::open(std::move(file)); }

std::shared_ptr<const Sample> decode_sample(Bytes file) {
    const auto stream = Stream::open(std::make_shared<const Bytes>(std::move(file)));
    if (!stream) return nullptr;
    Sample sample{stream->file_rate(), stream->file_channels(), {}};
    for (std::optional<SoundFrame> frame; sample.frames.size() < kLongestSample && (frame = stream->next());) {
        sample.frames.push_back(*frame);
    }
    return sample.frames.empty() ? nullptr : std::make_shared<const Sample>(std::move(sample));
}

}  // namespace platform
