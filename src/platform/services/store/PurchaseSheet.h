#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/services/store/IStoreService.h"
#include "platform/services/store/StoreListing.h"

namespace com::Ostavel {

class Image;
class Text;

/// The local store's face: it shows one product over the whole game and takes one choice. The back key cancels.
class PurchaseSheet final : public Behaviour {
public:
    enum class EChoice { Buy, PayLater, Cancel };

    static void Describe(Type<PurchaseSheet>& type);

    void Show(const StoreListing::Entry& entry, const StoreProduct& product);
    void Choose(EChoice choice);
    void Close();

    /// Raised once.
    Event<EChoice> OnChoice;

private:
    Handle<Node> _panel;
    Handle<Image> _picture;
    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Text> _price;
    float _slideSeconds = 0.2f;
    bool _hasChosen = false;
};

}
