#pragma once

#include "platform/services/ServiceFace.h"
#include "platform/services/store/IStoreService.h"
#include "platform/services/store/StoreListing.h"

namespace com::Ostavel {

class Image;
class Text;

/// The local store's face: it shows one product over the whole game and takes one choice. The back key cancels.
class PurchaseSheet final : public ServiceFace {
public:
    enum class EChoice { Buy, PayLater, Cancel };

    static void Describe(Type<PurchaseSheet>& type);

    void Show(const StoreListing::Entry& entry, const StoreProduct& product);
    void Choose(EChoice choice);
    using ServiceFace::Dismiss;

    /// Raised once. The sheet stays until the store has answered.
    Event<EChoice> OnChoice;

private:
    void Back() override { Choose(EChoice::Cancel); }

    Handle<Node> _panel;
    Handle<Image> _picture;
    Handle<Text> _title;
    Handle<Text> _description;
    Handle<Text> _price;
    float _slideSeconds = 0.2f;
    bool _hasChosen = false;
};

}
