/* What the media libraries have in common: how they export, and the status codes that their functions return. */
#ifndef QV_STATUS_H
#define QV_STATUS_H

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
#define QV_API extern "C" __attribute__((visibility("default")))
#else
#define QV_API extern __attribute__((visibility("default")))
#endif

/* The version word of records and method tables. */
#define QV_VERSION 0x10000u

/* Every QV_MethodTable begins with its version; the entries that follow depend on its kind. */
typedef struct QV_MethodTable {
    uint32_t version;
} QV_MethodTable;

enum {
    QV_OK = 0,

    /* General */
    QV_InternalError = 0x0001,
    QV_OutOfMemory = 0x0002,
    QV_UnsupportedVersion = 0x0003,
    QV_UnsupportedMethodsVersion = 0x0004,
    QV_MethodTableDestroyed = 0x0005,
    QV_FunctionNotSupported = 0x0006,
    QV_IllegalParameter = 0x0007,
    QV_PackerTypeNotSupported = 0x0008,
    QV_FunctionFailed = 0x0009,
    QV_IndexOutOfBound = 0x000A,
    QV_IndexOutOfRange = 0x000B,
    QV_IllegalSize = 0x000C,
    QV_DLLNotLoaded = 0x000D,
    QV_DriverNotLoaded = 0x000E,
    QV_IllegalState = 0x000F,
    QV_StringNotFound = 0x0010,
    QV_CRCCheckFailed = 0x0011,
    QV_ThreadStartFailed = 0x0012,
    QV_AlreadyInitialized = 0x0013,

    /* Files */
    QV_FileNotFound = 0x1000,
    QV_FileWriteError = 0x1001,
    QV_FileReadError = 0x1002,
    QV_FileOpenError = 0x1003,
    QV_FileCreateError = 0x1004,
    QV_FileHeaderDestroyed = 0x1005,
    QV_FileAlreadyExists = 0x1006,
    QV_FileAlreadyOpen = 0x1007,
    QV_FileError = 0x1008,
    QV_FileReadOnly = 0x1009,

    /* Graphics */
    QV_ColorFormatNotSupported = 0x2000,
    QV_BitmapDestroyed = 0x2001,
    QV_PaletteDestroyed = 0x2002,
    QV_PaletteNeeded = 0x2003,
    QV_DataLost = 0x2004,
    QV_CoordinateOutOfRange = 0x2005,
    QV_AlphaValueOutOfRange = 0x2006,
    QV_ZValueOutOfRange = 0x2007,
    QV_IllegalZBufferFormat = 0x2008,
    QV_IllegalAlphamapFormat = 0x2009,
    QV_LockFailed = 0x200A,
    QV_UnlockFailed = 0x200B,
    QV_DrawingNotPrepared = 0x200D,
    QV_TextureNotFound = 0x200E,
    QV_RenderingNotStarted = 0x200F,
    QV_ZBufferNotSupported = 0x2010,
    QV_BitmapNotLocked = 0x2011,
    QV_NoZBuffer = 0x2012,
    QV_TooManyTextures = 0x2013,
    QV_IllegalMaterial = 0x2014,
    QV_NoMatchingGlyphSetFound = 0x2015,
    QV_FontNotFound = 0x2016,
    QV_IllegalMaskFormat = 0x2017,
    QV_RenderingAlreadyStarted = 0x2018,
    QV_CameraBelongToAnotherDevice = 0x2019,
    QV_ObjectBelongToAnotherDevice = 0x201A,
    QV_ObjectLODBelongToAnotherDevice = 0x201B,
    QV_TextureBelongToAnotherDevice = 0x201C,
    QV_CannotDeleteCurrentCamera = 0x201D,
    QV_TriangleDataCorrupt = 0x201E,
    QV_ObjectLODListMustBeSorted = 0x201F,
    QV_ObjectWithLODCannotHaveSubObjects = 0x2020,

    /* The screen */
    QV_FullScreenModeAlreadyStarted = 0x4000,
    QV_SetModeFailed = 0x4001,
    QV_RestoreModeFailed = 0x4002,
    QV_ModeNotSet = 0x4003,
    QV_VideoModeNotSupported = 0x4004,

    /* Text parsing */
    QV_BadFormatCode = 0x5000,
    QV_BadFontParameter = 0x5001,
    QV_IllegalParameterCount = 0x5002,
    QV_IllegalOpCode = 0x5003,
    QV_SyntaxError = 0x5004,

    /* Resources */
    QV_ResourceCompileError = 0x6000,
    QV_ResourceNotFound = 0x6001,
    QV_ResourceAlreadyExists = 0x6002,
    QV_NoResourceScriptDefined = 0x6004,
    QV_IllegalResourceDataType = 0x6005,
    QV_ScriptNotFound = 0x6006,

    /* The memory manager */
    QV_MemoryManagerInitFailed = 0x7000,
    QV_MemoryBlockCRCCheckFailed = 0x7001,
    QV_HeapDestroyed = 0x7002,
    QV_AttemptToFreeUnallocatedMemory = 0x7003,

    /* Algorithms */
    QV_NoPathFound = 0x8000,

    /* Sound */
    QV_SoundFormatNotSupported = 0x9000,
    QV_SoundBufferDestroyed = 0x9001,
    QV_SoundDataLost = 0x9002,
    QV_SoundDeviceInitialisationFailed = 0x9003,
    QV_SoundModeNotSet = 0x9004,
    QV_PlayerIsAlreadyPlaying = 0x9005,
    QV_NoPlayEndEvent = 0x9006,
    QV_NoMixerPresent = 0x9007,
    QV_MixerAccessFailed = 0x9008,
    QV_MixerLineNotFound = 0x9009,

    /* Network */
    QV_NotConnected = 0xA000,
};

#endif
