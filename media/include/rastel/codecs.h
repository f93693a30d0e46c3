/* These test no pointers, and the caller provides the room. All but the checksum return the bytes written. */
#ifndef RASTEL_CODECS_H
#define RASTEL_CODECS_H

#include "../qv_status.h"

#define QV_NO_SOURCE_LIMIT 0xFFFFFFFFu

/* The CRC-32 of IEEE 802.3. */
QV_API uint32_t QV_calculateCRC(const void* data, int32_t length);

/* LZW with codes of 9 to 16 bits. It writes at most 2 bytes for each byte and each clear code, in whole 32-bit words.
 */
QV_API uint32_t LZ_compress(void* destination, const void* source, uint32_t sourceLength);

/* `destinationLength` is the exact length of the data. 0 for a damaged stream. */
QV_API uint32_t LZ_decompress(void* destination, const void* source, uint32_t sourceLength, uint32_t destinationLength);

/* PackBits over bytes, and over elements of any size. It writes at most one byte more for each element. Decoding
   starts at `*position`, if that is given, and stores there where it stopped. */
QV_API uint32_t RLE_compress(void* destination, const void* source, uint32_t sourceLength);
QV_API uint32_t RLE_decompress(void* destination, const void* source, uint32_t sourceLength, uint32_t destinationLength,
                               uint32_t* position);
QV_API uint32_t RLE_compressWords(void* destination, const void* source, uint32_t count, uint32_t elementSize);
QV_API uint32_t RLE_decompressWords(void* destination, const void* source, uint32_t sourceLength, uint32_t elementSize,
                                    uint32_t count, uint32_t* position);

#endif
