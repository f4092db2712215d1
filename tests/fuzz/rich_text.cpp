// Any text may reach a label: names from the cloud, translated terms, remote documents. Every input is accepted.
#include "engine/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const auto text = com::Ostavel::RichText::Parse(markup, 40);
    for (const auto& character : text.characters) {
        if (character.link >= static_cast<int>(text.links.size()) ||
            character.sprite >= static_cast<int>(text.sprites.size()))
            __builtin_trap();
    }
    (void)text.PlainText();
    return 0;
}
