#pragma once

#include <map>
#include <string>

namespace content {

// The fields of one entry of the message sources, by their keys.
using MessageSource = std::map<std::string, std::string, std::less<>>;

// The help as one web page: the contents, the chapters that it lists, and then whatever those link to.
std::string guide_document(const std::map<int, MessageSource>& entries);

}  // namespace content
