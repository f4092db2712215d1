#pragma once

#include "engine/core/Event.h"
#include "engine/localization/Format.h"

#include <array>

namespace com::Ostavel {

/// Gives the player's texts in the player's language. They are written in `*.texts.yaml` files anywhere in the content,
/// one term a line: `Exit_Title: {en: "Leave?", es: "¿Salir?"}`.
class Localization {
public:
    struct Language {
        std::string_view name;
        /// Its key in the text files.
        std::string_view code;
    };
    static constexpr std::array Languages{Language{"English", "en"}, Language{"Spanish", "es"}};

    // Terms. An unknown one logs an error and reads as its own name; an empty one reads as nothing.

    /// The text as it was written, with any placeholders still in it.
    static std::string Translate(std::string_view term);
    /// The text with {0}, {1:0.0}... filled in.
    template <class First, class... Rest>
    static std::string Translate(std::string_view term, const First& first, const Rest&... rest) {
        return Format(Translate(term), first, rest...);
    }
    static bool HasTerm(std::string_view term);
    /// The terms directly in a category, sorted: "Character/Common" holds "Character/Common/Rain".
    static std::vector<std::string> Terms(std::string_view category);

    // The language, by name.

    static std::string CurrentLanguage();
    /// A name that is not in `Languages` changes nothing.
    static void SetCurrentLanguage(std::string_view name);
    /// Raised after each change. Texts that show a term follow it by themselves, active or not.
    static inline Event<> OnLocalizeEvent;
    /// Counts the changes, so that a translation can be kept without subscribing.
    static int Revision();

    /// For the engine: reads the text files as they are mounted.
    static void Install();
};

}
