#include "platform/common/kept_texts.h"

namespace quillo::platform::common {

KeptText KeptTexts::read(const std::string& path, std::size_t max_bytes, bool* first_refusal) {
    if (first_refusal) *first_refusal = false;
    if (auto it = in_memory_.find(path); it != in_memory_.end()) return {KeptText::Standing::refused, it->second};
    KeptText got = read_(path, max_bytes);
    if (got.standing != KeptText::Standing::refused) return got;
    in_memory_.emplace(path, got.text);
    if (first_refusal) *first_refusal = true;
    return got;
}

StoreOutcome KeptTexts::write(const std::string& path, const std::string& content) {
    if (auto it = in_memory_.find(path); it != in_memory_.end()) {
        it->second = content;
        return StoreOutcome::stored;
    }
    return write_(path, content);
}

}  // namespace quillo::platform::common
