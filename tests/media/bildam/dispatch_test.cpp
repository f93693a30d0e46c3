#include "tests/media/bildam/image_test.h"

using Dispatch = NamedImageTest;
using Formats = ImageTest;
namespace fs = std::filesystem;

TEST_F(Dispatch, BindsOnlyWhatTheNamedLibraryExports) {
    BildamMethodTable table = bmp;
    EXPECT_EQ(QV_getBildamInterface(&table, "libBildam.so", "GIF"), 1);
    EXPECT_EQ(table.readImageData, GIF_readImageData);
    for (const auto& [library, prefix, loaded] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {nullptr, "BMP", 0}, {"Nowhere", "BMP", 0}, {"Bildam", nullptr, 1}}) {
        table = bmp;
        EXPECT_EQ(QV_getBildamInterface(&table, library, prefix), loaded);
        EXPECT_THAT(table, testing::FieldsAre(0x18000u, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(load(table, "x.bmp").status, QV_FunctionNotSupported);
    EXPECT_EQ(save(table, "x.bmp", make_image(1, 1, QV_IMAGE_24BIT, 0)), QV_FunctionNotSupported);
    EXPECT_FALSE(fs::exists("x.bmp"));
}

TEST_F(Dispatch, CompletesAndTrimsFileNames) {
    const Image image = make_image(3, 2, QV_IMAGE_24BIT, QV_PACKER_NONE);
    fs::create_directories("a.b/shot");
    ASSERT_EQ(save(tga, "  a.b\\shot ", image, false), QV_OK);
    EXPECT_TRUE(fs::exists("a.b/shot.tga"));
    for (const char* name : {"a.b/shot", " a.b\\shot.tga "}) EXPECT_EQ(load(tga, name).pixels, image.pixels) << name;
    for (const char* name : {"a.b/shot.", "a.b/shot.bmp", "\ta.b/shot", "other"})
        EXPECT_EQ(load(tga, name).status, QV_FileOpenError) << name;
    EXPECT_EQ(QV_readBildam(&tga, "a.b/shot", nullptr, nullptr, nullptr), QV_OK);

    ASSERT_EQ(save(tga, "bare.", image), QV_OK);
    EXPECT_TRUE(fs::exists("bare"));
    for (const char* name : {"", "   ", "."}) {
        EXPECT_EQ(load(tga, name).status, QV_IllegalParameter);
        EXPECT_EQ(save(tga, name, image), QV_IllegalParameter);
    }
}

TEST_F(Dispatch, TriesEveryExtensionOfAFormat) {
    BildamMethodTable format = tga;
    format.getFileExtensionList = [](char** list, int32_t* count) -> int {
        *list = static_cast<char*>(std::memcpy(memba_alloc(8), "vda\0tga", 8));
        *count = 2;
        return QV_OK;
    };
    ASSERT_EQ(save(tga, "shot", make_image(1, 1, QV_IMAGE_24BIT, 0)), QV_OK);
    EXPECT_EQ(load(format, "shot").status, QV_OK);
}

TEST_F(Dispatch, ReplacesAFileOnlyWhenAskedTo) {
    Image small = make_image(1, 1, QV_IMAGE_24BIT, 0);
    ASSERT_EQ(save(tga, "shot", make_image(9, 9, QV_IMAGE_24BIT, 0)), QV_OK);
    EXPECT_EQ(save(tga, "shot", small, false), QV_FileCreateError);
    EXPECT_EQ(save(tga, "shot", small), QV_OK);
    small.header.pixelFormat = QV_IMAGE_PALETTED;
    EXPECT_EQ(save(tga, "shot", small), QV_PaletteNeeded);
    EXPECT_EQ(save(tga, "fresh", small), QV_PaletteNeeded);
    EXPECT_FALSE(fs::exists("fresh.tga"));
    EXPECT_EQ(fs::file_size("shot.tga"), 18u + 3);
    EXPECT_EQ(save(tga, "/dev/full.", make_image(1, 1, QV_IMAGE_24BIT, 0)), QV_FileWriteError);
}

TEST_F(Dispatch, SetsTheCallersAddressesOnlyThroughTheFormatsReader) {
    ASSERT_EQ(save(tga, "shot", make_image(100, 100, QV_IMAGE_24BIT, QV_PACKER_NONE)), QV_OK);
    BildamMethodTable no_reader = tga;
    no_reader.readImageData = nullptr;
    const struct {
        const BildamMethodTable& format;
        const char* name;
        int status;
    } refusals[] = {{tga, "   ", QV_IllegalParameter},
                    {no_reader, "shot", QV_FunctionNotSupported},
                    {tga, "none", QV_FileOpenError},
                    {bmp, "shot.tga", QV_FileHeaderDestroyed}};
    uint8_t stale = 0;
    for (const auto& [format, name, status] : refusals) {
        uint8_t *pixels = &stale, *palette = &stale;
        EXPECT_EQ(QV_readBildam(&format, name, nullptr, &pixels, &palette), status) << name;
        EXPECT_EQ(pixels, &stale);
        EXPECT_EQ(palette, &stale);
    }
    // The reader itself answers for what it was given: here it finds no room for the pixels.
    uint8_t *pixels = &stale, *palette = &stale;
    heap.largest_block = 100 * 100 * 3 - 1;
    EXPECT_EQ(QV_readBildam(&tga, "shot", nullptr, &pixels, &palette), QV_OutOfMemory);
    heap.largest_block = UINT32_MAX;
    EXPECT_EQ(pixels, nullptr);
    EXPECT_EQ(palette, nullptr);
}

TEST_F(Dispatch, LeavesShortRowsToTheFormatsWriter) {
    Image image = make_image(5, 3, QV_IMAGE_24BIT, QV_PACKER_NONE);
    image.header.bytesPerRow = 14;
    // The file is made first, and the writer's refusal leaves it as it was made.
    EXPECT_EQ(save(tga, "short", image), QV_IllegalParameter);
    ASSERT_TRUE(fs::exists("short.tga"));
    EXPECT_EQ(fs::file_size("short.tga"), 0u);
    image.header.pixelFormat = QV_IMAGE_PALETTED;
    image.header.bytesPerRow = 4;
    EXPECT_EQ(save(tga, "paletted", image), QV_PaletteNeeded);
    EXPECT_FALSE(fs::exists("paletted.tga"));
}

TEST_F(Formats, ReadBackEveryKindThatTheyList) {
    const struct {
        const BildamMethodTable& format;
        std::string description;
        Bytes pixel_formats, packers;
        int alignment;
    } cases[] = {{bmp, "BMP-Dateien", {4, 5, 6, 7, 8}, {0}, 4},
                 {gif, "GIF-Dateien", {4}, {2}, 1},
                 {tga, "TGA-Dateien", {4, 5, 7, 8}, {0, 1}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        char* list;
        uint8_t *formats, *packers;
        int32_t count, packer_count;
        expect_clean_failures([&] { return c.format.getFileDescriptionList(&list, &count); });
        EXPECT_EQ(std::pair(std::string(list), count), std::pair(c.description, 1));
        memba_free(list);
        expect_clean_failures([&] { return c.format.getSupportedFormats(&formats, &count, &packers, &packer_count); });
        EXPECT_EQ(take_block(formats, count), c.pixel_formats);
        EXPECT_EQ(take_block(packers, packer_count), c.packers);

        for (const uint8_t pixel_format : c.pixel_formats) {
            for (const uint8_t packer : c.packers) {
                for (const auto& [width, height] : {std::pair{1, 1}, {2, 1}, {301, 200}}) {
                    Image image = make_image(width, height, pixel_format, packer, c.alignment);
                    image.header.bytesPerRow = 0;
                    const Image back = read(c.format, written(c.format, image));
                    EXPECT_EQ(back.header.pixelFormat, pixel_format);
                    EXPECT_EQ(back.header.packerType, packer);
                    EXPECT_TRUE(back.pixels == image.pixels && back.palette == image.palette) << int{pixel_format};
                }
            }
        }
    }
}

TEST_F(Formats, RefuseToWriteWhatTheyHaveNoFormFor) {
    const struct {
        const BildamMethodTable& format;
        uint8_t pixel_format, packer;
        int width, height, status;
    } cases[] = {
        {bmp, 0, 0, 1, 1, QV_ColorFormatNotSupported},
        {bmp, 2, 0, 1, 1, QV_ColorFormatNotSupported},
        {bmp, 9, 0, 1, 1, QV_ColorFormatNotSupported},
        {bmp, 7, 1, 1, 1, QV_PackerTypeNotSupported},
        {bmp, 7, 0, 1, -1, QV_IllegalSize},
        {bmp, 8, 0, 1 << 30, 4, QV_OutOfMemory},
        {gif, 7, 2, 1, 1, QV_ColorFormatNotSupported},
        {gif, 4, 0, 1, 1, QV_PackerTypeNotSupported},
        {gif, 4, 2, 65536, 1, QV_IllegalSize},
        {gif, 4, 2, 65535, 32769, QV_OutOfMemory},
        {tga, 6, 0, 1, 1, QV_ColorFormatNotSupported},
        {tga, 1, 0, 1, 1, QV_ColorFormatNotSupported},
        {tga, 7, 2, 1, 1, QV_PackerTypeNotSupported},
        {tga, 7, 0, -1, 1, QV_IllegalSize},
        {tga, 7, 0, 1, 65536, QV_IllegalSize},
        {tga, 8, 1, 65535, 65535, QV_OutOfMemory},
    };
    for (const auto& c : cases) {
        Image image = make_image(1, 1, QV_IMAGE_PALETTED, c.packer);
        image.header.pixelFormat = c.pixel_format;
        image.header.width = c.width;
        image.header.height = c.height;
        image.header.bytesPerRow = 0;
        const MemoryFile file;
        EXPECT_EQ(write_image(c.format, file, image), c.status) << "case " << &c - cases;
        EXPECT_EQ(file.content(), Bytes());
    }
}

TEST_F(Formats, RefuseRowsShorterThanTheirPixelsBeforeReadingAny) {
    const struct {
        const BildamMethodTable& format;
        uint8_t pixel_format, packer;
    } kinds[] = {{bmp, QV_IMAGE_PALETTED, QV_PACKER_NONE}, {bmp, QV_IMAGE_24BIT, QV_PACKER_NONE},
                 {bmp, QV_IMAGE_32BIT, QV_PACKER_NONE},    {gif, QV_IMAGE_PALETTED, QV_PACKER_LZW},
                 {tga, QV_IMAGE_555, QV_PACKER_NONE},      {tga, QV_IMAGE_24BIT, QV_PACKER_RUN_LENGTH}};
    for (const auto& kind : kinds) {
        const int pixel_bytes = 5 * bytes_per_pixel(kind.pixel_format);
        for (const int row_bytes : {1, pixel_bytes - 1, pixel_bytes}) {
            // The block holds exactly the rows that the header gives, so a read past a row is a read past it.
            Image image = make_image(5, 3, kind.pixel_format, kind.packer);
            image.header.bytesPerRow = row_bytes;
            image.pixels.resize(row_bytes * 3);
            image.pixels.shrink_to_fit();
            const MemoryFile file;
            const int expected = row_bytes < pixel_bytes ? QV_IllegalParameter : QV_OK;
            EXPECT_EQ(write_image(kind.format, file, image), expected) << &kind - kinds << " " << row_bytes;
            EXPECT_EQ(file.content().empty(), expected != QV_OK);
        }
    }
}

TEST_F(Formats, WorkFromTheFilesPositionAndLeaveItThere) {
    for (const auto& [format, packer] : {std::pair{gif, QV_PACKER_LZW}, {tga, QV_PACKER_RUN_LENGTH}}) {
        const MemoryFile file({1, 2, 3, 4, 5});
        lseek(file, 5, SEEK_SET);
        const Image image = make_image(7, 3, QV_IMAGE_PALETTED, packer);
        EXPECT_EQ(write_image(format, file, image), QV_OK);
        EXPECT_EQ(read_image(format, file).pixels, image.pixels);
        EXPECT_EQ(file.position(), 5);
        EXPECT_EQ(part(file.content(), 0, 5), (Bytes{1, 2, 3, 4, 5}));
    }
}

TEST_F(Formats, HandOutNothingWhenTheFileOrTheHeapFails) {
    for (const auto& c : {std::pair{bmp, QV_PACKER_NONE}, {gif, QV_PACKER_LZW}, {tga, QV_PACKER_RUN_LENGTH}}) {
        const BildamMethodTable& format = c.first;
        const Image image = make_image(8, 3, QV_IMAGE_PALETTED, c.second);
        EXPECT_EQ(write_image(format, -1, image), QV_FileWriteError);
        EXPECT_EQ(read_image(format, -1).status, QV_FileReadError);
        const MemoryFile file(written(format, image));
        expect_clean_failures([&] {
            const Image back = read_image(format, file);
            EXPECT_TRUE(back.status == QV_OK || (back.pixels.empty() && back.palette.empty()));
            return back.status;
        });
    }
}

TEST_F(Formats, NeverHandOutStaleMemoryWhereverAFileIsCutOff) {
    for (const auto& [format, packer] : {std::pair{bmp, 0}, {gif, 2}, {tga, 0}, {tga, 1}}) {
        const Bytes whole = written(format, make_image(24, 20, QV_IMAGE_PALETTED, packer));
        for (size_t length = 0; length < whole.size(); ++length) {
            heap.litter = 0x11;
            const Image first = read(format, part(whole, 0, length));
            heap.litter = 0xEE;
            const Image second = read(format, part(whole, 0, length));
            ASSERT_TRUE(first.pixels == second.pixels && first.palette == second.palette) << length;
            ASSERT_TRUE(first.status == QV_OK || length < whole.size() - 300) << length;
        }
    }
}
