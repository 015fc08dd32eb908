// The language table: one language's texts, loaded by key from the file CODE.nat (one JSON
// object, possibly spread over several lines) into the application state's natlangmap.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quillo::shell {

struct App;

// A code that may name a language file: 1 to 16 letters, digits, '_' or '-'.
bool valid_language_code(std::string_view code);
// The table a language file holds: its lines joined without separator, parsed as one JSON
// object whose string members are the texts; nullopt when it is not such an object.
std::optional<std::map<std::string, std::string>> parse_language_file(std::string_view text);

// Loads CODE.nat from the app's storage area; a bad code, a missing file or a file that is
// not a JSON object loads nothing.
void nat_set(App& app, std::string_view code);
// The text stored under `key` in the loaded table; nullopt when no table or no such key.
std::optional<std::string> nat(const App& app, std::string_view key);
// Frees the table, when one is loaded and a language code is set.
void nat_destroy(App& app);

}  // namespace quillo::shell
