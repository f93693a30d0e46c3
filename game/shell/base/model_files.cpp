#include "game/shell/base/model_files.h"

#include <algorithm>
#include <string>

#include "game/shell/base/files.h"
#include "game/shell/base/log.h"
#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/string_utils.h"
#include "platform/dialogs.h"

namespace orvo {

BuildingModel building_model;
HouseModel house_model;
FigureModel figure_model;
EnemyModel enemy_model;
TaxSentimentModel tax_sentiment_model = {{{{0}}, {{3}}, {{7}}, {{9}}, {{11}}, {{15}}, {{20}}}};

namespace {

constexpr const char* kDifficultyNames[kDifficultyCount] = {"VeryEasy", "Easy", "Normal", "Hard", "Impossible"};
std::string file_of_difficulty(const std::string& stem) {
    return stem + kDifficultyNames[std::clamp(settings.difficulty, 0, kDifficultyCount - 1)] + ".txt";
}

// A title that does not occur counts as found at the start.
std::string_view section(std::string_view file, std::string_view title) { return file.substr(find_text(file, title)); }

bool accept_record_count(std::string_view records, int expected, const std::string& model, std::string_view caption) {
    const int count = std::min<int>(std::ranges::count(records, '{'), kMostRecordsCounted);
    if (count == expected) return true;
    const std::string complaint = "ERR: " + model + " model has incorrect no of lines (" + format_int(count) +
                                  "), expected " + format_int(expected);
    if (ask_to_use_miscounted_file(caption, complaint)) return true;
    log_line(complaint);
    return false;
}

// Rows that the file lacks keep their values. A short record takes its missing values from the next.
template <int Rows, int Columns>
void read_rows(std::string_view text, ModelTable<Rows, Columns>& table) {
    for (auto& row : table) {
        const int record_start = find_char(text, '{');
        if (record_start == 0) return;
        text.remove_prefix(record_start);
        for (std::int32_t& value : row) {
            text.remove_prefix(skip_to_number(text));
            value = parse_int(text);
            text.remove_prefix(find_char(text, ','));
        }
    }
}

}  // namespace

// The models are read in the scratch buffer, so a file longer than it is not read.
std::optional<std::string> read_model_file(std::string_view name) {
    const std::size_t room = scratch_buffer().size();
    const auto bytes = read_file(name, 0, room + 1);
    if (!bytes || bytes->size() > room) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool ask_to_use_miscounted_file(std::string_view caption, const std::string& complaint) {
    const std::string question = complaint + "\r\n\r\nWould you still like to continue?";
    return platform::show_dialog(caption, question, platform::DialogButtons::YesNo) == platform::DialogAnswer::Yes;
}

bool load_building_model() {
    const auto file = read_model_file(file_of_difficulty("Model\\Orvo_Model_"));
    if (!file) {
        log_line("ERR:No Orvo_model.txt file");
        return false;
    }
    const std::string_view records = section(*file, "ALL BUILDINGS");
    const int expected = BuildingModel::size() + HouseModel::size();
    if (!accept_record_count(records, expected, "Building", "Building model files out of sync")) return false;
    read_rows(records, building_model);
    read_rows(section(*file, "ALL HOUSES"), house_model);
    log_line(" OK: model loaded");
    return true;
}

bool load_figure_model() {
    const auto file = read_model_file(file_of_difficulty("Model\\Figure_model_"));
    if (!file) {
        log_line("ERR:No Figure_model.txt file");
        return false;
    }
    const std::string_view records = section(*file, "ALL FIGURES");
    const int expected = FigureModel::size() + EnemyModel::size();
    if (!accept_record_count(records, expected, "Figure", "Figure model files out of sync")) return false;
    read_rows(records, figure_model);
    read_rows(section(*file, "ALL ENEMIES"), enemy_model);
    log_line(" OK: figure model data loaded");
    return true;
}

bool load_tax_sentiment_model() {
    const auto file = read_model_file("Model\\Tax_Sentiment_Model.txt");
    if (!file) return false;
    const int expected = TaxSentimentModel::size();
    if (!accept_record_count(*file, expected, "Tax sentiment", "tax sentiment model files out of sync")) return false;
    read_rows(*file, tax_sentiment_model);
    log_line(" OK: tax sentiment data loaded");
    return true;
}

}  // namespace orvo
