#pragma once

#include <functional>
#include <string>

#include "content/sound/kit/wave.h"
#include "platform/jpeg.h"

// The bytes of sound and movie files.
namespace sound {

constexpr int kFilmWidth = 640;
constexpr int kFilmHeight = 480;

std::string wav_file(const Wave& wave);
std::string mp3_file(const Stereo& sound);

// An AVI file as long as the sound. `picture` gives the frame at a time.
std::string film_file(const Stereo& sound, const std::function<platform::RgbImage(float)>& picture);

}  // namespace sound
