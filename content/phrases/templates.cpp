#include "content/phrases/templates.h"

#include <cctype>
#include <span>
#include <vector>

namespace content {
namespace {

using Lines = std::span<const std::string>;
using Row = std::map<std::string, std::string>;  // by column name

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end == text.npos ? 0 : end + 1)) {
        end = text.find(separator);
        parts.emplace_back(trimmed(text.substr(0, end)));
    }
    return parts;
}

// The source's lines without the empty ones; a line that ends in a backslash goes on in the next.
std::vector<std::string> joined_lines(const Path& path) {
    std::vector<std::string> lines;
    for (const std::string& line : source_lines(path)) {
        if (!lines.empty() && lines.back().ends_with('\\')) {
            lines.back().pop_back();
            lines.back() += line;
        } else if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

// {Name} gives the value of {name} with a capital.
std::string value_of(std::string column, const Row& values) {
    const bool capital = std::isupper(static_cast<unsigned char>(column[0]));
    column[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(column[0])));
    if (!values.contains(column)) throw Error("no table has a column " + column);
    std::string value = values.at(column);
    if (capital) value[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
    return value;
}

// A value may itself name a column.
std::string filled(std::string text, const Row& values) {
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos) throw Error("a brace is not closed: " + text);
        text.replace(open, close - open + 1, value_of(text.substr(open + 1, close - open - 1), values));
    }
    return text;
}

// Takes the lines up to the "@end" of the block that has just begun.
Lines take_block(Lines& lines) {
    int depth = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        depth += lines[i].starts_with("@each ") - (lines[i] == "@end");
        if (depth > 0) continue;
        const Lines block = lines.first(i);
        lines = lines.subspan(i + 1);
        return block;
    }
    throw Error("a block lacks its @end");
}

class Expander {
public:
    Phrases phrases;

    void run(Lines lines, const Row& values) {
        while (!lines.empty()) {
            const std::string line = filled(lines.front(), values);
            lines = lines.subspan(1);
            if (line.starts_with('@')) {
                run_directive(split(line, ' '), lines, values);
            } else {
                define(line);
            }
        }
    }

private:
    void run_directive(const std::vector<std::string>& words, Lines& lines, const Row& values) {
        if (words[0] == "@table") {
            read_table(words.at(1), take_block(lines));
        } else if (words[0] == "@each") {
            repeat(words.at(1), take_block(lines), values);
        } else if (words[0] == "@category") {
            category_ = std::stoi(words.at(1));
        } else if (words[0] == "@rename") {
            rename(words.at(1), words.at(2));
        } else {
            throw Error("unknown directive " + words[0]);
        }
    }

    void read_table(const std::string& name, Lines lines) {
        if (lines.empty()) throw Error("the table " + name + " is empty");
        const std::vector<std::string> columns = split(lines.front(), '|');
        std::vector<Row>& rows = tables_[name] = {};
        for (const std::string& line : lines.subspan(1)) {
            const std::vector<std::string> cells = split(line, '|');
            if (cells.size() != columns.size()) throw Error("the row does not fit its table: " + line);
            Row& row = rows.emplace_back();
            for (std::size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
        }
    }

    void repeat(const std::string& table, Lines block, const Row& outer) {
        if (!tables_.contains(table)) throw Error("there is no table " + table);
        for (Row row : tables_.at(table)) {
            row.insert(outer.begin(), outer.end());
            run(block, row);
        }
    }

    void rename(const std::string& from, const std::string& to) {
        auto phrase = phrases.extract(from);
        if (!phrase) throw Error("there is no phrase " + from);
        phrase.key() = to;
        phrases.insert(std::move(phrase));
    }

    void define(std::string_view line) {
        const std::size_t equals = line.find('=');
        if (equals == line.npos) throw Error("not a phrase: " + std::string(line));
        const std::string name(trimmed(line.substr(0, equals)));
        const std::vector<std::string> texts = split(line.substr(equals + 1), '|');
        if (!phrases.emplace(name, Phrase{texts.front(), texts.back(), category_}).second) {
            throw Error(name + " is defined twice");
        }
    }

    std::map<std::string, std::vector<Row>> tables_;
    int category_ = 0;
};

}  // namespace

Phrases expand_phrase_sources(const Path& folder) {
    Expander expander;
    for (const Path& path : files_in(folder, ".phrases")) {
        try {
            expander.run(joined_lines(path), {});
        } catch (const std::exception& error) {
            throw Error(path.filename().string() + ": " + error.what());
        }
    }
    return expander.phrases;
}

}  // namespace content
