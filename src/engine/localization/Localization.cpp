/*
 * Holds every term with its translations in one sorted map, filled from the text files by Install
 * and read by Translate with the index of the current language. Terms are checked while they are
 * read, so that all languages ask for the same placeholders. A change of language touches only the
 * index and the revision, then raises the event.
 */
#include "engine/localization/Localization.h"

#include "engine/content/Content.h"
#include "engine/core/Diagnostics.h"

#include <algorithm>
#include <map>
#include <set>

namespace com::Ostavel {
namespace {

/// In the order of the languages.
using Translations = std::array<std::string, Localization::Languages.size()>;

// The transparent comparison lets a string_view be looked up without making a string.
std::map<std::string, Translations, std::less<>> terms;
// Terms already logged, so that a text asked for in each frame gives one error.
std::set<std::string> reportedTerms;
size_t language = 0;
int revision = 0;

Translations ReadTranslations(const Data& data) {
    for (const auto& [code, text] : data.Entries()) {
        if (std::ranges::count(Localization::Languages, code, &Localization::Language::code) == 0)
            text.Fail(Format("unknown language \"{0}\"; a text with a comma needs quotes", code));
    }
    Translations translations;
    for (size_t i = 0; i < translations.size(); ++i) {
        translations[i] = data.At(Localization::Languages[i].code).AsText();
        // Names are compared as sorted sets, so a translation may reorder, repeat or format its
        // placeholders differently.
        if (Placeholders(translations[i]) != Placeholders(translations.front()))
            data.Fail("the languages differ in their placeholders");
    }
    return translations;
}

void ReadTerms(const Data& file) {
    if (file.IsNull())
        return;
    for (const auto& [term, data] : file.Entries()) {
        // The map spans all files, so this also finds a term repeated in another file. emplace
        // keeps the first definition.
        if (!terms.emplace(term, ReadTranslations(data)).second)
            data.Fail(Format("the term \"{0}\" is defined twice", term));
    }
}

}

std::string Localization::Translate(std::string_view term) {
    if (const auto found = terms.find(term); found != terms.end())
        return found->second[language];
    if (!term.empty() && reportedTerms.emplace(term).second)
        Diagnostics::Error("Localization", Format("Unknown term \"{0}\"", term));
    return std::string(term);
}

bool Localization::HasTerm(std::string_view term) {
    return terms.contains(term);
}

std::vector<std::string> Localization::Terms(std::string_view category) {
    const std::string prefix = std::string(category) + '/';
    std::vector<std::string> found;
    // Terms with a common prefix stand together in the map, so the walk can stop at the first that
    // lacks it.
    for (auto term = terms.lower_bound(prefix); term != terms.end() && term->first.starts_with(prefix); ++term) {
        // A further slash means a deeper category: "Character" does not list
        // "Character/Common/Rain".
        if (term->first.find('/', prefix.size()) == std::string::npos)
            found.push_back(term->first);
    }
    return found;
}

std::string Localization::CurrentLanguage() {
    return std::string(Languages[language].name);
}

void Localization::SetCurrentLanguage(std::string_view name) {
    // A name that is not found gives the index Languages.size().
    const size_t chosen = std::ranges::find(Languages, name, &Language::name) - Languages.begin();
    if (chosen == Languages.size() || chosen == language)
        return;
    // Both are set before the event, so that listeners already get the new language and count.
    language = chosen;
    ++revision;
    OnLocalizeEvent.Raise();
}

int Localization::Revision() {
    return revision;
}

void Localization::Install() {
    // Without this, a second call would find each term defined twice.
    terms.clear();
    Content::ForEachFile("texts", ReadTerms);
}

}
