#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <string>

#include "platform/ffmpeg/owned.h"
#include "platform/sound.h"

namespace platform::ffmpeg {

// Decodes the sound or the pictures of a file in memory. FFmpeg opens no file of its own, and only our containers.
class Track {
public:
    // Null when the file has no such track.
    static std::unique_ptr<Track> open(SharedBytes file, AVMediaType type);

    // Valid until the next call; null at the end or on an error.
    const AVFrame* next_frame();
    void seek(int milliseconds);

    const AVStream& stream() const { return *format_->streams[index_]; }
    const AVCodecContext& codec() const { return *codec_; }
    std::string error() const;

private:
    static int read_bytes(void* track, std::uint8_t* buffer, int size);
    static std::int64_t seek_bytes(void* track, std::int64_t offset, int whence);
    static void free_reader(AVIOContext** reader);

    bool open_container();
    bool open_decoder(AVMediaType type);
    int feed_decoder();

    SharedBytes file_;
    std::int64_t position_ = 0;
    Owned<AVIOContext, free_reader> reader_;
    Owned<AVFormatContext, avformat_close_input> format_;
    Owned<AVCodecContext, avcodec_free_context> codec_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Owned<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    int index_ = -1;
    int status_ = 0;
};

}  // namespace platform::ffmpeg
