#pragma once

#include "engine/content/Codec.h"
#include "engine/localization/Localization.h"

namespace com::Ostavel {

/// The name of a text, as a field. Content can only give it a term that exists, or none.
class Term {
public:
    Term() = default;
    Term(std::string name) : _name(std::move(name)) {}
    Term(const char* name) : _name(name) {}

    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return _name.empty(); }
    operator std::string_view() const { return _name; }

    template <class... Arguments>
    std::string Translate(const Arguments&... arguments) const {
        return Localization::Translate(_name, arguments...);
    }

    friend bool operator==(const Term&, const Term&) = default;

private:
    std::string _name;
};

template <>
struct Codec<Term> {
    static void Read(Term& value, const Data& data, const ReadContext& context);
    static Data Write(const Term& value) { return Data::Text(value.Name()); }
};

}
