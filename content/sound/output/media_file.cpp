#include "content/sound/output/media_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "content/pack/files.h"
#include "platform/ffmpeg/owned.h"

namespace sound {
namespace {

using platform::ffmpeg::Owned;
using Frame = Owned<AVFrame, av_frame_free>;

constexpr int kMp3BitRate = 112'000;
constexpr int kMp3Effort = 7;  // 0 is the slowest encoder and 9 the fastest
constexpr int kFilmRate = 25;
constexpr int kFilmQuantiser = 2;
constexpr int kPcmFrameSize = kRate / kFilmRate;

void check(bool succeeded) {
    if (!succeeded) throw content::Error("FFmpeg could not encode a file");
}

struct Encoder {
    Owned<AVCodecContext, avcodec_free_context> codec;
    AVStream* stream = nullptr;
};

// A container in memory.
class Muxer {
public:
    explicit Muxer(const char* container) {
        av_log_set_level(AV_LOG_ERROR);
        AVFormatContext* format = nullptr;
        check(avformat_alloc_output_context2(&format, nullptr, container, nullptr) >= 0);
        format_.reset(format);
        format->flags |= AVFMT_FLAG_BITEXACT;
        check(avio_open_dyn_buf(&format->pb) >= 0);
    }

    Encoder add_track(AVCodecID id, const std::function<void(AVCodecContext&)>& configure) {
        const AVCodec* codec = avcodec_find_encoder(id);
        if (!codec) throw content::Error(std::string("FFmpeg has no encoder for ") + avcodec_get_name(id));
        Encoder encoder{{avcodec_alloc_context3(codec), {}}, avformat_new_stream(format_.get(), nullptr)};
        check(encoder.codec && encoder.stream);
        encoder.codec->flags |= AV_CODEC_FLAG_BITEXACT;
        configure(*encoder.codec);
        check(avcodec_open2(encoder.codec.get(), codec, nullptr) >= 0);
        check(avcodec_parameters_from_context(encoder.stream->codecpar, encoder.codec.get()) >= 0);
        encoder.stream->time_base = encoder.codec->time_base;
        return encoder;
    }

    Encoder add_sound(AVCodecID id, AVSampleFormat format, int channels) {
        return add_track(id, [=](AVCodecContext& codec) {
            codec.sample_fmt = format;
            codec.sample_rate = kRate;
            codec.time_base = {1, kRate};
            av_channel_layout_default(&codec.ch_layout, channels);
            codec.bit_rate = kMp3BitRate;
            codec.compression_level = kMp3Effort;
        });
    }

    void begin() { check(avformat_write_header(format_.get(), nullptr) >= 0); }

    // A null frame ends the track.
    void write(const Encoder& encoder, const AVFrame* frame) {
        check(avcodec_send_frame(encoder.codec.get(), frame) >= 0);
        const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
        while (avcodec_receive_packet(encoder.codec.get(), packet.get()) >= 0) {
            av_packet_rescale_ts(packet.get(), encoder.codec->time_base, encoder.stream->time_base);
            packet->stream_index = encoder.stream->index;
            check(av_interleaved_write_frame(format_.get(), packet.get()) >= 0);
        }
    }

    std::string finish() {
        check(av_write_trailer(format_.get()) >= 0);
        std::uint8_t* bytes = nullptr;
        // Copied before closing, which pads wherever the muxer wrote last: in an AVI file, the middle of the header.
        const int size = avio_get_dyn_buf(format_->pb, &bytes);
        const std::string file(bytes, bytes + size);
        avio_close_dyn_buf(format_->pb, &bytes);
        av_free(bytes);
        return file;
    }

private:
    std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> format_{nullptr, avformat_free_context};
};

using Channels = std::vector<const Wave*>;

// Up to `count` frames from `first` on, as planes of floats or as interleaved 16-bit numbers.
Frame sound_frame(const AVCodecContext& codec, const Channels& channels, int first, int count) {
    Frame frame(av_frame_alloc());
    frame->format = codec.sample_fmt;
    frame->nb_samples = std::min(count, channels.front()->size() - first);
    frame->pts = first;
    check(av_channel_layout_copy(&frame->ch_layout, &codec.ch_layout) >= 0 && av_frame_get_buffer(frame.get(), 0) >= 0);
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        for (int i = 0; i < frame->nb_samples; ++i) {
            const float sample = channels[channel]->samples.at(first + i);
            if (!(std::abs(sample) < 1)) throw content::Error("a sound clips");
            if (codec.sample_fmt == AV_SAMPLE_FMT_FLTP) {
                reinterpret_cast<float*>(frame->data[channel])[i] = sample;
            } else {
                reinterpret_cast<std::int16_t*>(frame->data[0])[i * channels.size() + channel] =
                    static_cast<std::int16_t>(std::lrint(sample * INT16_MAX));
            }
        }
    }
    return frame;
}

std::string sound_file(const char* container, AVCodecID id, AVSampleFormat format, const Channels& channels) {
    Muxer muxer(container);
    const Encoder encoder = muxer.add_sound(id, format, static_cast<int>(channels.size()));
    muxer.begin();
    const int count = encoder.codec->frame_size > 0 ? encoder.codec->frame_size : kPcmFrameSize;
    for (int first = 0; first < channels.front()->size(); first += count) {
        muxer.write(encoder, sound_frame(*encoder.codec, channels, first, count).get());
    }
    muxer.write(encoder, nullptr);
    return muxer.finish();
}

Frame picture_frame(SwsContext* converter, const platform::RgbImage& image, int number) {
    Frame frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = kFilmWidth;
    frame->height = kFilmHeight;
    frame->pts = number;
    frame->quality = kFilmQuantiser * FF_QP2LAMBDA;
    check(av_frame_get_buffer(frame.get(), 0) >= 0);
    const std::uint8_t* const planes[4] = {image.pixels.data()};
    const int strides[4] = {3 * kFilmWidth};
    sws_scale(converter, planes, strides, 0, kFilmHeight, frame->data, frame->linesize);
    return frame;
}

}  // namespace

std::string wav_file(const Wave& wave) { return sound_file("wav", AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16, {&wave}); }

std::string mp3_file(const Stereo& sound) {
    return sound_file("mp3", AV_CODEC_ID_MP3, AV_SAMPLE_FMT_FLTP, {&sound.left, &sound.right});
}

std::string film_file(const Stereo& sound, const std::function<platform::RgbImage(float)>& picture) {
    Muxer muxer("avi");
    const Encoder pictures = muxer.add_track(AV_CODEC_ID_MPEG4, [](AVCodecContext& codec) {
        codec.width = kFilmWidth;
        codec.height = kFilmHeight;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, kFilmRate};
        codec.flags |= AV_CODEC_FLAG_QSCALE;
        codec.global_quality = kFilmQuantiser * FF_QP2LAMBDA;
        codec.gop_size = 10 * kFilmRate;
    });
    const Encoder track = muxer.add_sound(AV_CODEC_ID_PCM_S16LE, AV_SAMPLE_FMT_S16, 2);
    const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter(
        sws_getContext(kFilmWidth, kFilmHeight, AV_PIX_FMT_RGB24, kFilmWidth, kFilmHeight, AV_PIX_FMT_YUV420P,
                       SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr),
        sws_freeContext);
    check(converter != nullptr);
    muxer.begin();
    for (int number = 0; number * kPcmFrameSize < sound.left.size(); ++number) {
        const platform::RgbImage image = picture(static_cast<float>(number) / kFilmRate);
        muxer.write(pictures, picture_frame(converter.get(), image, number).get());
        const Frame piece =
            sound_frame(*track.codec, {&sound.left, &sound.right}, number * kPcmFrameSize, kPcmFrameSize);
        muxer.write(track, piece.get());
    }
    muxer.write(pictures, nullptr);
    muxer.write(track, nullptr);
    return muxer.finish();
}

}  // namespace sound
