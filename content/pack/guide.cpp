#include "content/pack/guide.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "content/pack/files.h"

namespace content {
namespace {

constexpr int kContentsPage = 1;

constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="windows-1252">
<title>Orvo: The Player's Guide</title>
<style>
body { max-width: 40em; margin: 2em auto; padding: 0 1em; font: 18px/1.5 Georgia, serif; }
body { background: #f3e7c9; color: #2b1c10; }
h1, h2 { color: #6e2410; }
h2 { margin-top: 2em; border-bottom: 2px solid #c9a86a; }
a { color: #10386e; }
</style>
<h1>Orvo: The Player's Guide</h1>
)";

// The target, and the word without the punctuation after it.
const std::regex kLink(R"(@(\d+)([^ @]*[^ @.,:;!?)]))");

std::string field(const MessageSource& entry, std::string_view key) {
    const auto found = entry.find(key);
    return found == entry.end() ? "" : found->second;
}

std::string as_html(std::string text) {
    const std::pair<std::regex, const char*> kRewrites[] = {
        {std::regex("&"), "&amp;"},       {std::regex("<"), "&lt;"},
        {std::regex(R"(@G\d+)"), ""},     {kLink, "<a href=\"#page$1\">$2</a>"},
        {std::regex("@L@L|@P"), "\n<p>"}, {std::regex("@L"), "<br>"},
        {std::regex("_"), " "},
    };
    for (const auto& [pattern, replacement] : kRewrites) text = std::regex_replace(text, pattern, replacement);
    return text;
}

}  // namespace

std::string guide_document(const std::map<int, MessageSource>& entries) {
    std::string document = kHead;
    std::vector<int> pages = {kContentsPage};
    for (std::size_t next = 0; next < pages.size(); ++next) {
        const std::string number = std::to_string(pages[next]);
        const auto entry = entries.find(pages[next]);
        if (entry == entries.end()) throw Error("a help page links to entry " + number + ", which does not exist");
        const std::string body = field(entry->second, "body");
        document += "<h2 id=\"page" + number + "\">" + as_html(field(entry->second, "title")) + "</h2>\n<p><i>" +
                    as_html(field(entry->second, "caption")) + "</i>\n<p>" + as_html(body) + "\n";
        for (std::sregex_iterator link(body.begin(), body.end(), kLink), end; link != end; ++link) {
            const int target = std::stoi((*link)[1]);
            if (std::ranges::count(pages, target) == 0) pages.push_back(target);
        }
    }
    return document + "</html>\n";
}

}  // namespace content
