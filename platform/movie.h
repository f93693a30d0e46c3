#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/sound.h"

namespace platform {

// The pictures of a Bink or AVI movie. Its sound is a stream of the same file.
class Movie {
public:
    virtual ~Movie() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Decodes the next picture; false at the end, or from where the file is damaged.
    virtual bool advance() = 0;
    // The 5-6-5 pixels of the present picture, row after row.
    virtual std::span<const std::uint16_t> picture() const = 0;
    // Milliseconds from the movie's start at which the next picture is due.
    virtual int next_picture_time() const = 0;
    // Empty unless decoding has failed.
    virtual std::string error() const = 0;
};

// Null for a file that holds no movie.
std::unique_ptr<Movie> open_movie(SharedBytes file);

}  // namespace platform
