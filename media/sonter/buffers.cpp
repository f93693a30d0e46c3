#include "media/base/heap.h"
#include "media/base/lock_count.h"
#include "media/sonter/method_tables.h"
#include "media/sonter/samples.h"
#include "media/sonter/voices.h"

using namespace qv;

namespace {

using Methods = SoundBufferMethodTable;

int check_format(std::uint32_t format) {
    if (format & QV_SOUND_PACKER_MASK) return QV_PackerTypeNotSupported;
    return (format & QV_SOUND_LAYOUT_MASK) > QV_SOUND_STEREO ? QV_SoundFormatNotSupported : QV_OK;
}

int check_shape(std::int32_t frame_count, std::uint32_t format, std::int32_t rate) {
    return frame_count <= 0 || rate <= 0 ? QV_IllegalParameter : check_format(format);
}

std::int64_t byte_size(const SoundBuffer& buffer) {
    return std::int64_t{buffer.frameCount} * QV_getBytesPerSample(buffer.format);
}

// Runs `fill` with both buffers locked, and leaves neither locked.
template <class Fill>
int fill_locked(SoundBuffer* target, SoundBuffer* source, Fill fill) {
    if (const int status = call(target->methods, &Methods::lock, target)) return status;
    const int source_locked = call(source->methods, &Methods::lock, source);
    if (source_locked == QV_OK) fill(*target, *source);
    const int target_unlocked = call(target->methods, &Methods::unlock, target);
    if (source_locked != QV_OK) return source_locked;
    const int source_unlocked = call(source->methods, &Methods::unlock, source);
    return target_unlocked != QV_OK ? target_unlocked : source_unlocked;
}

// Makes a buffer through `methods`, and has `fill` give it the samples of the source.
template <class Fill>
int derive(SoundBuffer** out, SoundBuffer* source, std::int32_t frame_count, std::uint32_t format, std::int32_t rate,
           const Methods* methods, Fill fill) {
    SoundBuffer* target = nullptr;
    if (const int status = call(methods, &Methods::createSoundBuffer, &target, frame_count, format, rate,
                                source->callerWord1, source->callerWord2, methods))
        return status;
    if (const int status = fill_locked(target, source, fill)) {
        call(target->methods, &Methods::deleteSoundBuffer, target);
        return status;
    }
    *out = target;
    return QV_OK;
}

void copy_samples(SoundBuffer& target, const SoundBuffer& source) {
    std::memcpy(target.data, source.data, byte_size(source));
}

// Each frame is the nearest earlier one of the source.
void convert_samples(SoundBuffer& target, const SoundBuffer& source) {
    const SampleFormat from(source.format), to(target.format);
    const std::uint64_t step = mul_div(kFixedOne, source.sampleRate, target.sampleRate);
    const auto convert = [=, in = source.data, out = target.data, count = target.frameCount](auto reader, auto writer) {
        for (std::int32_t i = 0; i < count; ++i)
            writer.write(out, i, reader.read(in, i * step >> kFractionBits, from.zero_level()), to.zero_level());
    };
    with_layout(from, [&](auto reader) { with_layout(to, [&](auto writer) { convert(reader, writer); }); });
}

}  // namespace

int QV_getBytesPerSample(uint32_t format) {
    const std::uint32_t layout = format & QV_SOUND_LAYOUT_MASK;
    const int channels = layout == QV_SOUND_STEREO ? 2 : layout == QV_SOUND_THREE_CHANNELS ? 3 : 1;
    return format & QV_SOUND_16BIT ? 2 * channels : channels;
}

int QV_createSoundBuffer(SoundBuffer** out, int32_t frameCount, uint32_t format, int32_t sampleRate,
                         uint32_t callerWord1, uint32_t callerWord2, const SoundBufferMethodTable* methods) {
    if (any_bad(out, methods)) return QV_IllegalParameter;
    if (const int status = check_shape(frameCount, format, sampleRate)) return status;
    if (methods->version != QV_VERSION) return QV_UnsupportedMethodsVersion;
    auto buffer = allocate_record<SoundBuffer>();
    if (!buffer) return QV_OutOfMemory;
    buffer->methods = methods;
    buffer->version = QV_VERSION;
    buffer->format = static_cast<std::uint16_t>(format);
    buffer->frameCount = frameCount;
    buffer->sampleRate = sampleRate;
    buffer->callerWord1 = callerWord1;
    buffer->callerWord2 = callerWord2;
    buffer->data = heap_new_array(byte_size(*buffer));
    if (!buffer->data) return QV_OutOfMemory;
    *out = buffer.release();
    return QV_OK;
}

int QV_createSoundBufferFromData(SoundBuffer** out, const SoundBuffer* description, bool borrowed,
                                 const SoundBufferMethodTable* methods) {
    if (any_bad(out, methods, description) || is_bad_write_ptr(description->data)) return QV_IllegalParameter;
    if (const int status = check_shape(description->frameCount, description->format, description->sampleRate))
        return status;
    SoundBuffer* buffer = byte_size(*description) <= UINT32_MAX ? allocate_copy(description, 1).release() : nullptr;
    if (!buffer) return QV_OutOfMemory;
    buffer->methods = methods;
    buffer->version = QV_VERSION;
    buffer->lockCount = 0;
    buffer->borrowedData = borrowed;
    *out = buffer;
    return QV_OK;
}

int QV_cloneSoundBuffer(SoundBuffer** out, SoundBuffer* source, const SoundBufferMethodTable* methods) {
    if (any_bad(out, methods, source)) return QV_IllegalParameter;
    if (const int status = check_format(source->format)) return status;
    return derive(out, source, source->frameCount, source->format, source->sampleRate, methods, copy_samples);
}

int QV_convertSoundBuffer(SoundBuffer** out, SoundBuffer* source, uint32_t format, int32_t sampleRate,
                          const SoundBufferMethodTable* methods) {
    if (any_bad(out, methods, source)) return QV_IllegalParameter;
    if (const int status = check_format(format)) return status;
    if (sampleRate <= 0 || source->sampleRate <= 0 || source->frameCount <= 0) return QV_IllegalParameter;
    const std::uint32_t frame_count = mul_div(source->frameCount, sampleRate, source->sampleRate);
    const bool step_fits = std::uint32_t(source->sampleRate / sampleRate) < kFixedOne;
    if (frame_count > INT32_MAX || !step_fits) return QV_IllegalParameter;
    return derive(out, source, static_cast<std::int32_t>(frame_count), format, sampleRate, methods, convert_samples);
}

int QV_deleteSoundBuffer(SoundBuffer* buffer) {
    if (is_bad_write_ptr(buffer)) return QV_IllegalParameter;
    if (is_bad_write_ptr(buffer->data)) return QV_SoundBufferDestroyed;
    detach_players_from(buffer);
    if (!buffer->borrowedData) heap_delete_array(buffer->data);
    heap_delete(buffer);
    return QV_OK;
}

int QV_getSoundBufferSize(SoundBuffer* buffer, uint32_t* size) {
    if (any_bad(buffer, size)) return QV_IllegalParameter;
    *size = static_cast<std::uint32_t>(byte_size(*buffer));
    return QV_OK;
}

int QV_lock(SoundBuffer* buffer) { return lock_counted(buffer, &SoundBuffer::data, QV_SoundBufferDestroyed); }

int QV_unlock(SoundBuffer* buffer) { return unlock_counted(buffer); }
