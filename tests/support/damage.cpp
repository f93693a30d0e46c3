#include "tests/support/damage.h"

#include <string>

#include "game/economy/calendar.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/monuments/monument.h"
#include "game/render/sprites/sprite_set.h"
#include "game/scenario/campaign/adventure_store.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/shell/app/frame.h"
#include "game/shell/app/message_loop.h"
#include "game/shell/base/files.h"
#include "game/shell/base/game_flags.h"
#include "game/shell/base/hooks/message_boxes.h"
#include "game/shell/base/model_files.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/text_store.h"
#include "game/shell/save/chunk_tables.h"
#include "game/shell/save/saved_games.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/game_start.h"

namespace orvo {
namespace {

struct [[gnu::packed]] Edit {
    std::uint8_t part;
    std::uint8_t scale;  // most of a large table is unused, so low places must be the likelier
    std::uint16_t place;
    std::uint8_t value;

    std::size_t place_in(std::size_t size) const { return (std::size_t{place} << scale % 16 >> 8) % size; }
};

void damage_rows(const ChunkTable& table, ConstByteSpan edits) {
    ByteReader reader(edits);
    while (const auto edit = reader.read<Edit>()) {
        const ByteSpan row = table.rows[edit->part % table.rows.size()].bytes();
        if (!row.empty()) row[edit->place_in(row.size())] = edit->value;
    }
}

Bytes damaged(Bytes file, ConstByteSpan edits) {
    constexpr int kCut = 0xFF;
    ByteReader reader(edits);
    while (const auto edit = reader.read<Edit>()) {
        if (file.empty()) break;
        const std::size_t place = edit->place_in(file.size());
        edit->part == kCut ? file.resize(place) : void(file[place] = edit->value);
    }
    return file;
}

// A damaged copy in the home folder hides the sound file for as long as it lives.
class DamagedFile {
public:
    DamagedFile(std::string path, ConstByteSpan edits) : path_(std::move(path)) {
        write_whole_file(path_, damaged(read_file(path_).value(), edits));
    }
    ~DamagedFile() { platform::remove_file(path_); }

private:
    std::string path_;
};

// The first byte chooses among several files.
template <std::size_t Count>
const char* one_of(const char* const (&files)[Count], ConstByteSpan edits) {
    return files[edits.empty() ? 0 : edits[0] % Count];
}

void dismiss_modal_boxes() {
    modal_box_responder = [](auto, auto) { return ModalAnswer::Ok; };
}

// Long enough for the end of a month.
void play_on() {
    mission_start_save_state = START_SAVE_SUPPRESSED;
    calendar.day = kLastDayOfMonth - 1;
    for (int tick = 0; tick < 3 * kTicksPerDay; ++tick) run_tick();
    open_screen(ScreenId::City);
    for (int frame = 0; frame < 2; ++frame) run_loop_pass();
}

void read_game(const Bytes& file) {
    dismiss_modal_boxes();
    ByteReader reader(file);
    if (!read_game_chunks(reader, false)) return;
    after_game_load();
    play_on();
}

}  // namespace

void play_damaged_game(std::string_view sound_game, ConstByteSpan edits) {
    dismiss_modal_boxes();
    load_saved_game(sound_game, true);
    const Bytes sound = write_game_chunks();
    damage_rows(game_chunk_table(), edits);
    const Bytes file = write_game_chunks();
    // Damage reaches a running game only through a file.
    ByteReader reader(sound);
    read_game_chunks(reader, false);
    read_game(file);
}

void play_damaged_map(std::string_view map_name, ConstByteSpan edits) {
    dismiss_modal_boxes();
    const Bytes sound = read_file("maps\\" + std::string(map_name) + ".map").value();
    const auto restore = [&] {
        ByteReader reader(sound);
        read_map_chunks(reader);
    };
    restore();
    damage_rows(map_chunk_table(), edits);
    write_whole_file("maps\\damaged.map", write_map_chunks());
    restore();
    if (play_single_map("damaged")) play_on();
}

void read_damaged_game_file(std::string_view sound_game, ConstByteSpan edits) {
    read_game(damaged(read_file(sound_game).value(), edits));
}

void read_damaged_adventure(std::string_view adventure_name, ConstByteSpan edits) {
    dismiss_modal_boxes();
    const DamagedFile file("Adventures\\" + std::string(adventure_name) + ".pak", edits);
    set_current_adventure(adventure_name);
    start_selected_campaign();
    run_loop_pass();
    if (begin_mission()) play_on();
}

void read_damaged_progress(ConstByteSpan edits) {
    progress_init(campaign_progress);
    write_campaign_progress(campaign_progress, "damaged.dat");
    const DamagedFile file("damaged.dat", edits);
    if (read_campaign_progress(campaign_progress, "damaged.dat")) used_episode_count(campaign_progress);
}

void read_damaged_sprites(ConstByteSpan edits) {
    constexpr const char* kFiles[] = {"data\\Orvo_Sanctuary3.rq3", "data\\Orvo_Sanctuary3.555"};
    const DamagedFile file(one_of(kFiles, edits), edits);
    SpriteSet set = read_sprite_set("Orvo_Sanctuary3", SLOT_HERO);
    for (ImageRecord& image : set.images) {
        for (const ImageLayer layer : {ImageLayer::Body, ImageLayer::Top}) image_pixels(image, layer);
    }
}

void read_damaged_texts(ConstByteSpan edits) {
    constexpr const char* kFiles[] = {"Orvo_Text.eng", "Orvo_MM.eng"};
    constexpr int kNumbersTried = 450;
    {
        const DamagedFile file(one_of(kFiles, edits), edits);
        load_text_files(kFiles[0], kFiles[1]);
    }
    std::string all;
    for (int number = 0; number < kNumbersTried; ++number) {
        const auto group = static_cast<TextGroup>(number);
        all.assign(text_peek(group, text_group_count(group) - 1))
            .append(message_title(number))
            .append(message_body(number));
    }
    load_text_files(kFiles[0], kFiles[1]);
}

void read_damaged_models(ConstByteSpan edits) {
    constexpr const char* kFiles[] = {"Model\\Orvo_Model_Normal.txt", "Model\\Figure_model_Normal.txt",
                                      "Model\\Tax_Sentiment_Model.txt", "Model\\monster_behavior_normal.txt",
                                      "Model\\Sanctuary_HERMES.txt"};
    const auto load_all = [] {
        settings.difficulty = DIFFICULTY_NORMAL;
        return load_building_model() + load_figure_model() + load_tax_sentiment_model() + load_monster_behaviour() +
               load_monuments();
    };
    {
        const DamagedFile file(one_of(kFiles, edits), edits);
        load_all();
    }
    load_all();
}

}  // namespace orvo
