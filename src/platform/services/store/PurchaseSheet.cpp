/*
 * Fills the sheet from a listing entry and its product, slides it into place and passes on a
 * single choice. Show goes through the handles that Describe binds from content, so they have to
 * be set before it.
 */
#include "platform/services/store/PurchaseSheet.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace com::Ostavel {

void PurchaseSheet::Describe(Type<PurchaseSheet>& type) {
    type.Extends<Behaviour>()
        .Field("panel", &PurchaseSheet::_panel)
        .Field("picture", &PurchaseSheet::_picture)
        .Field("title", &PurchaseSheet::_title)
        .Field("description", &PurchaseSheet::_description)
        .Field("price", &PurchaseSheet::_price)
        .Field("slideSeconds", &PurchaseSheet::_slideSeconds)
        .Action("Choose", &PurchaseSheet::Choose);
}

void PurchaseSheet::Show(const StoreListing::Entry& entry, const StoreProduct& product) {
    _picture->SetSprite(entry.picture);
    _title->SetTerm(entry.title);
    _description->SetTerm(entry.description);
    _price->SetText(product.metadata.localizedPriceString);

    const float restingY = _panel->AnchoredPosition().y;
    // Starts its own height under its resting place: resting at 0 and 800 high, it slides from
    // -800 to 0.
    _panel->SetAnchoredY(restingY - _panel->Size().y);
    Tweens::AnchorMoveY(_panel, restingY, _slideSeconds).Unpausable();
}

void PurchaseSheet::Choose(EChoice choice) {
    // The flag is set before the event is raised, so a choice made from within a listener raises
    // nothing either.
    if (!std::exchange(_hasChosen, true))
        OnChoice.Raise(choice);
}

}
