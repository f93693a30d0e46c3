#include <span>

#include "game/shell/base/hooks/sound.h"
#include "game/shell/base/settings.h"
#include "game/ui/dialogs/options.h"
#include "game/ui/dialogs/options_dialog.h"
#include "game/ui/kit/dialog_layout.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// In TextGroup::SoundOptions. The text of a switch that is on follows that for off.
enum Text {
    MUSIC_OFF = 1,
    VOICES_OFF = 3,
    EFFECTS_OFF = 5,
    CITY_OFF = 7,
    CANCEL = 9,
    SWITCHES,
    VOLUME,
    DONE,
    AMBIENT_OFF
};
enum Channel { MUSIC, VOICES, EFFECTS, CITY, AMBIENT };

constexpr int kVolumeStep = 5;
constexpr int kFirstRowY = 162;
constexpr int kRowPitch = 30;

struct ChannelSettings {
    std::uint8_t SettingsBlock::*on;
    std::int32_t SettingsBlock::*volume;
};
constexpr ChannelSettings kChannels[] = {
    {&SettingsBlock::music_on, &SettingsBlock::music_volume},
    {&SettingsBlock::voice_on, &SettingsBlock::voice_volume},
    {&SettingsBlock::effects_on, &SettingsBlock::effects_volume},
    {&SettingsBlock::city_sounds_on, &SettingsBlock::ambient_volume},
};

SettingsBlock settings_at_opening;

// Only what the switch concerns falls silent; what was off already makes no sound.
void silence_switched_off(int channel) {
    switch (channel) {
        case MUSIC:
            if (!settings.music_on) audio_stream_close(SoundStream::Music);
            return;
        case VOICES:
            if (!settings.voice_on) audio_stream_close(SoundStream::Voice);
            return;
        case EFFECTS: return;
        case CITY:
            if (settings.city_sounds_on) return;
            audio_stream_close(SoundStream::Ambient);
            if (settings.ambient_on) ambient_stop_layer1();
            return;
        case AMBIENT:
            if (!settings.ambient_on) ambient_stop_layer1();
            return;
    }
}

// A switch's parameter is its channel + 1.
void toggle_sound() {
    const int channel = widget_param - 1;
    if (channel == AMBIENT) {
        settings.ambient_on = !settings.ambient_on;
    } else {
        settings.*kChannels[channel].on = !(settings.*kChannels[channel].on);
    }
    silence_switched_off(channel);
    request_redraw();
}

// The engine hears of the changed volume at once; the effects' volume is read as each effect starts.
void change_volume() {
    const int channel = widget_param2;
    std::int32_t& volume = settings.*kChannels[channel].volume;
    volume = stepped_by_arrow(volume, kVolumeStep, 0, 100);
    switch (channel) {
        case MUSIC:
            audio_stream_set_volume(SoundStream::Music, volume);
            audio_set_music_volume(volume);
            return;
        case VOICES:
            audio_stream_set_volume(SoundStream::Voice, volume);
            audio_set_voice_volume(volume);
            return;
        case CITY: audio_set_ambient_stream_volume(volume); return;
        default: return;
    }
}

// After Cancel every switch is as it was at the opening, and what is off there falls silent.
void silence_what_is_off() {
    if (!settings.music_on) audio_stream_close(SoundStream::Music);
    if (!settings.voice_on) audio_stream_close(SoundStream::Voice);
    if (!settings.city_sounds_on) audio_stream_close(SoundStream::Ambient);
    if (!settings.city_sounds_on || !settings.ambient_on) ambient_stop_layer1();
}

void cancel_changes() {
    for (const auto& [on, volume] : kChannels) {
        settings.*on = settings_at_opening.*on;
        settings.*volume = settings_at_opening.*volume;
    }
    settings.ambient_on = settings_at_opening.ambient_on;
    silence_what_is_off();
    audio_stream_set_volume(SoundStream::Music, settings.music_volume);
    audio_stream_set_volume(SoundStream::Ambient, settings.ambient_volume);
    audio_stream_set_volume(SoundStream::Voice, settings.voice_volume);
    // The engine's own copies go back too, or the next track would play at the volume that was cancelled.
    audio_set_music_volume(settings.music_volume);
    audio_set_ambient_stream_volume(settings.ambient_volume);
    audio_set_voice_volume(settings.voice_volume);
    close_options();
}

constexpr int row_y(int channel) { return kFirstRowY + kRowPitch * channel; }
// The answers take their clicks on the bars they are drawn on, as wide as the switches' bars.
constexpr int kBarsX = 64;
constexpr int kDoneY = 326;
constexpr int kCancelY = 356;
constexpr UiButton switch_of(Channel channel) { return option_bar(kBarsX, row_y(channel), toggle_sound, channel + 1); }
constexpr UiImageButton louder(Channel channel) { return up_arrow(326, row_y(channel) + 2, change_volume, channel); }
constexpr UiImageButton softer(Channel channel) { return down_arrow(306, row_y(channel) + 2, change_volume, channel); }

UiButton bars[] = {switch_of(MUSIC),
                   switch_of(VOICES),
                   switch_of(EFFECTS),
                   switch_of(CITY),
                   switch_of(AMBIENT),
                   option_bar(kBarsX, kDoneY, close_options),
                   option_bar(kBarsX, kCancelY, cancel_changes)};
UiImageButton arrows[] = {louder(MUSIC),   softer(MUSIC),   louder(VOICES), softer(VOICES),
                          louder(EFFECTS), softer(EFFECTS), louder(CITY),   softer(CITY)};

int switch_text(Text off, bool on) { return off + on; }

}  // namespace

void open_sound_options() {
    settings_at_opening = settings;
    open_options(ScreenId::SoundOptions);
}

void draw_options_dialog_11() {
    constexpr TextGroup kTexts = TextGroup::SoundOptions;
    constexpr int kBarColumns = 14;
    constexpr int kSwitchWidth = kBarColumns * kPanelTile;
    constexpr int kHeadingsRow = 142;
    constexpr int kVolumeX = 370;
    constexpr int kTextDrop = 4;
    // The two answers stand on bars of their own below the switches, their texts a little in from the bars' ends.
    constexpr int kAnswerBarsY[] = {kDoneY, kCancelY};
    constexpr int kAnswerTextX = 128;
    const int switches[] = {switch_text(MUSIC_OFF, settings.music_on), switch_text(VOICES_OFF, settings.voice_on),
                            switch_text(EFFECTS_OFF, settings.effects_on),
                            switch_text(CITY_OFF, settings.city_sounds_on),
                            switch_text(AMBIENT_OFF, settings.ambient_on)};
    constexpr int kAnswers[] = {DONE, CANCEL};
    draw_options_panel({48, 80, 24, 20}, kTexts, {96, 92}, 288);
    draw_dialog_text_id(kTexts, SWITCHES, origin_x + 112, origin_y + kHeadingsRow, Font::Light, 0, dialog_origin());
    draw_dialog_text_id(kTexts, VOLUME, origin_x + 336, origin_y + kHeadingsRow, Font::Light, 0, dialog_origin());
    int bar = 0;
    for (const int text : switches) {
        const bool hovered = hovered_button == ++bar;
        const Point at{kBarsX, row_y(bar - 1)};
        draw_option_bar(kSoundOptionsPanel, at, kBarColumns, hovered);
        draw_menu_text(kTexts, text, at + Point{0, kTextDrop}, hovered, kSwitchWidth);
    }
    for (int answer = 0; answer < std::ssize(kAnswers); ++answer) {
        const bool hovered = hovered_button == ++bar;
        draw_option_bar(kSoundOptionsPanel, {kBarsX, kAnswerBarsY[answer]}, kBarColumns, hovered);
        draw_menu_text(kTexts, kAnswers[answer], {kAnswerTextX, kAnswerBarsY[answer] + kTextDrop}, hovered);
    }
    for (int channel = 0; channel < std::ssize(kChannels); ++channel)
        draw_percent(settings.*kChannels[channel].volume, kVolumeX, row_y(channel) + kTextDrop);
    if (finish_options_drawing(kSoundOptionsPanel)) draw_image_buttons(origin_x, origin_y, arrows);
}

void sound_options_input() { options_input(bars, arrows); }

}  // namespace orvo
