#pragma once

#include <array>
#include <bit>
#include <cstdint>

// Access to a caller's file descriptor, from its position on. Both classes count positions themselves and leave the
// descriptor's alone. The first failure sticks, so a run of calls needs one test at its end.
namespace qv {

static_assert(std::endian::native == std::endian::little, "records are read and written as they lie in memory");

class FileReader {
public:
    explicit FileReader(int file);

    // The `status` of a piece of work on the file, or QV_FileReadError after a failure, whose zeros may have passed
    // for a damaged file. Reading past the end is no failure.
    int outcome(int status) const;

    std::int64_t position() const { return position_; }
    std::int64_t bytes_left() const { return failed_ || position_ > size_ ? 0 : size_ - position_; }
    void seek(std::int64_t position) { position_ = position; }
    void skip(std::int64_t count) { position_ += count; }

    // What the file does not deliver is filled with zeros.
    void read(void* destination, std::int64_t count);

    template <class Record>
    Record read() {
        Record record;
        read(&record, sizeof record);
        return record;
    }

private:
    static constexpr int kWindowBytes = 16 * 1024;

    // Returns the bytes delivered.
    std::int64_t fetch(std::uint8_t* destination, std::int64_t count);

    int file_;
    std::int64_t position_;
    std::int64_t size_ = 0;
    bool failed_ = false;
    // Small reads are served from a copy of this stretch of the file.
    std::int64_t window_start_ = 0;
    std::int64_t window_end_ = 0;
    std::array<std::uint8_t, kWindowBytes> window_;
};

class FileWriter {
public:
    explicit FileWriter(int file);

    void write(const void* source, std::int64_t count);

    template <class Record>
    void write(const Record& record) {
        write(&record, sizeof record);
    }

    // Writes what is still held back. QV_FileWriteError if anything failed.
    [[nodiscard]] int finish();

private:
    static constexpr int kHeldBytes = 16 * 1024;

    void store(const std::uint8_t* source, std::int64_t count);
    void flush();

    int file_;
    std::int64_t position_;
    bool failed_;
    std::int64_t held_count_ = 0;
    std::array<std::uint8_t, kHeldBytes> held_;
};

}  // namespace qv
