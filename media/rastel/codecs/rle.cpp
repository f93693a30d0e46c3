#include "media/base/run_length.h"
#include "rastel.h"

uint32_t RLE_compressWords(void* destination, const void* source, uint32_t count, uint32_t elementSize) {
    return qv::encode_runs(static_cast<uint8_t*>(destination), static_cast<const uint8_t*>(source), count, elementSize);
}

uint32_t RLE_decompressWords(void* destination, const void* source, uint32_t sourceLength, uint32_t elementSize,
                             uint32_t count, uint32_t* position) {
    uint32_t from_start = 0;
    return qv::decode_runs(static_cast<uint8_t*>(destination), static_cast<const uint8_t*>(source), sourceLength,
                           elementSize, count, position ? *position : from_start);
}

uint32_t RLE_compress(void* destination, const void* source, uint32_t sourceLength) {
    return RLE_compressWords(destination, source, sourceLength, 1);
}

uint32_t RLE_decompress(void* destination, const void* source, uint32_t sourceLength, uint32_t destinationLength,
                        uint32_t* position) {
    return RLE_decompressWords(destination, source, sourceLength, 1, destinationLength, position);
}
