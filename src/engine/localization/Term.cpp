/*
 * Reads a term from content, where null gives the empty term; the texts must be installed first,
 * or each nonempty name fails.
 */
#include "engine/localization/Term.h"

namespace com::Ostavel {

void Codec<Term>::Read(Term& value, const Data& data, const ReadContext&) {
    value = data.IsNull() ? Term() : Term(data.AsText());
    if (!value.IsEmpty() && !Localization::HasTerm(value))
        data.Fail(Format("unknown term \"{0}\"", value.Name()));
}

}
