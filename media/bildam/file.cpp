#include "media/bildam/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "qv_status.h"

namespace qv {

FileReader::FileReader(int file) : file_(file), position_(lseek(file, 0, SEEK_CUR)) {
    struct stat facts;
    failed_ = position_ < 0 || fstat(file, &facts) != 0;
    if (!failed_) size_ = facts.st_size;
}

int FileReader::outcome(int status) const { return failed_ ? QV_FileReadError : status; }

std::int64_t FileReader::fetch(std::uint8_t* destination, std::int64_t count) {
    std::int64_t delivered = 0;
    while (delivered < count && !failed_) {
        const ssize_t more = pread(file_, destination + delivered, count - delivered, position_ + delivered);
        if (more == 0) break;
        if (more > 0) delivered += more;
        failed_ = more < 0 && errno != EINTR;
    }
    return delivered;
}

void FileReader::read(void* destination, std::int64_t count) {
    auto* bytes = static_cast<std::uint8_t*>(destination);
    std::int64_t delivered = 0;
    if (count > kWindowBytes) {
        delivered = fetch(bytes, count);
    } else {
        if (position_ < window_start_ || position_ + count > window_end_) {
            window_start_ = position_;
            window_end_ = position_ + fetch(window_.data(), kWindowBytes);
        }
        delivered = std::min(count, window_end_ - position_);
        std::copy_n(window_.data() + (position_ - window_start_), delivered, bytes);
    }
    std::fill(bytes + delivered, bytes + count, 0);
    position_ += count;
}

FileWriter::FileWriter(int file) : file_(file), position_(lseek(file, 0, SEEK_CUR)), failed_(position_ < 0) {}

void FileWriter::store(const std::uint8_t* source, std::int64_t count) {
    while (count > 0 && !failed_) {
        const ssize_t stored = pwrite(file_, source, count, position_);
        if (stored > 0) {
            source += stored;
            count -= stored;
            position_ += stored;
        } else {
            failed_ = stored == 0 || errno != EINTR;
        }
    }
}

void FileWriter::flush() { store(held_.data(), std::exchange(held_count_, 0)); }

void FileWriter::write(const void* source, std::int64_t count) {
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    if (held_count_ + count > kHeldBytes) flush();
    if (count > kHeldBytes) return store(bytes, count);
    std::copy_n(bytes, count, held_.data() + held_count_);
    held_count_ += count;
}

int FileWriter::finish() {
    flush();
    return failed_ ? QV_FileWriteError : QV_OK;
}

}  // namespace qv
