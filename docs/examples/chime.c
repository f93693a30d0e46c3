/* Plays a chime with Sonter, and draws its wave into "chime.gif" with Bildam.

       cc chime.c $(pkg-config --cflags --libs Sonter Bildam) -o chime && ./chime */
#include <bildam.h>
#include <sonter.h>
#include <stdio.h>
#include <stdlib.h>
#include <threads.h>

enum { RATE = 22050, FRAMES = RATE / 4, PERIOD = 32, WIDTH = 512, HEIGHT = 128 };

static void check(int status) {
    if (status == QV_OK) return;
    fprintf(stderr, "chime: status 0x%04X\n", status);
    exit(EXIT_FAILURE);
}

/* A triangle wave that dies away. */
static void make_chime(int16_t* samples) {
    for (int i = 0; i < FRAMES; ++i) {
        const int triangle = abs(i % PERIOD - PERIOD / 2) - PERIOD / 4;
        samples[i] = (int16_t)(triangle * (INT16_MAX / (PERIOD / 4)) * (FRAMES - i) / FRAMES);
    }
}

static void draw(const int16_t* samples) {
    static uint8_t pixels[HEIGHT][WIDTH];
    for (int i = 0; i < FRAMES; ++i) pixels[(INT16_MAX - samples[i]) * HEIGHT / 65536][i * WIDTH / FRAMES] = 1;
    const uint8_t palette[QV_IMAGE_PALETTE_BYTES] = {255, 255, 255, 160, 80, 20};
    const ImageHeader header = {
        .width = WIDTH, .height = HEIGHT, .pixelFormat = QV_IMAGE_PALETTED, .packerType = QV_PACKER_LZW};
    BildamMethodTable gif;
    check(QV_getBildamInterface(&gif, "Bildam", "GIF") ? QV_OK : QV_DLLNotLoaded);
    check(QV_writeBildam(&gif, "chime", true, &header, pixels[0], palette));
}

static void nap(long milliseconds) { thrd_sleep(&(struct timespec){.tv_nsec = milliseconds * 1000000}, NULL); }

int main(void) {
    SoundDeviceMethodTable device_methods;
    SoundBufferMethodTable buffer_methods;
    SoundBufferPlayerMethodTable player_methods;
    QV_getSoundDeviceInterface(&device_methods, NULL, NULL, false);
    QV_getSoundBufferInterface(&buffer_methods, NULL, NULL, false);
    QV_getSoundBufferPlayerInterface(&player_methods, NULL, NULL, false);

    SoundBuffer* chime;
    check(QV_createSoundBuffer(&chime, FRAMES, QV_SOUND_16BIT | QV_SOUND_SIGNED, RATE, 0, 0, &buffer_methods));
    make_chime(chime->data);
    draw(chime->data);

    SoundDevice* device;
    SoundBufferPlayer* player;
    check(QV_createSoundDevice(&device, 0, 0, &device_methods));
    /* The device is opened when it is given a mode. */
    const int opened = QV_setSoundMode(device, true, &(SoundMode){QV_SOUND_16BIT | QV_SOUND_STEREO, RATE});
    if (opened == QV_SoundDeviceInitialisationFailed) {
        fprintf(stderr, "chime: no sound device could be opened (status 0x%04X), so only chime.gif was made\n", opened);
        return EXIT_FAILURE;
    }
    check(opened);
    check(QV_createSoundBufferPlayer(&player, device, chime, 0, 0, &player_methods));
    check(QV_startPlaying(player, 2));
    while (QV_isPlaying(player)) nap(20);
    nap(300); /* what has been mixed is still on its way out */

    check(QV_deleteSoundBufferPlayer(player));
    check(QV_deleteSoundBuffer(chime));
    check(QV_deleteSoundDevice(device));
    return EXIT_SUCCESS;
}
