/*
 * Starts the configured discounts when the store connects and keeps the catalogue entries in step
 * with them. Init resumes or starts a controller per discount, then sets coverage for the whole
 * catalogue; later begin and end events update only the entries that discount covers before being
 * passed on. Until Init finishes, HasStarted is false and saves keep the stored discounts.
 */
#include "framework/services/purchases/discounts/InAppPurchasesDiscountsController.h"

#include "engine/core/Time.h"
#include "framework/core/time/TimeHelper.h"
#include "framework/services/purchases/InAppPurchasesModule.h"

namespace com::Ostavel::HalcyraFramework::inline InAppPurchases {

InAppPurchasesDiscountsController::InAppPurchasesDiscountsController(InAppPurchasesModule& context)
    : _context(context) {
    context.Controller().OnConnect.SubscribeOnce(this, &InAppPurchasesDiscountsController::Init);
}

void InAppPurchasesDiscountsController::Init() {
    // Copied before the persistence is cleared, since the loop below still looks up saved ends in
    // it.
    const InAppPurchasesSaveData saved = _context.Persistence().Data();
    _context.Persistence().Clear();

    bool anyBegan = false;
    for (const Discount* discount : _context.Settings().Discounts()) {
        const auto controller = std::make_shared<DiscountController>(_context, *discount);
        _discountsControllers.push_back(controller);
        const auto data = saved.GetDiscountByKey(discount->Key());
        const double endTime = data ? TimeHelper::TimestampToRealTime(data->endTimestamp) : 0;
        // A saved end that has passed, or none at all, means a normal start. With an end at 500,
        // the discount resumes at time 400 but starts afresh at 600.
        anyBegan |= endTime > Time::Real() ? controller->Init(endTime) : controller->Init();
        // Subscribed after the controller's start, so discounts that are active at once do not
        // raise events here. The check of the whole catalogue below covers them instead.
        controller->OnDiscountBegin.Subscribe(this, &InAppPurchasesDiscountsController::AddDiscount);
        controller->OnDiscountEnd.Subscribe(this, &InAppPurchasesDiscountsController::RemoveDiscount);
    }
    // Set before saving: otherwise the save would carry over the stored discounts and miss those
    // that just began.
    _hasStarted = true;
    if (anyBegan)
        _context.Persistence().Save();
    CheckProductsDiscounts(_context.Settings().ProductsCatalog());

    // The store has connected late, after the screens looked for discounts and found none.
    if (_context.IsInitialized()) {
        for (DiscountController* controller : GetCurrentDiscounts())
            OnDiscountBegin.Raise(*controller);
    }
}

void InAppPurchasesDiscountsController::Dispose() {
    _context.Controller().OnConnect.UnsubscribeAll(this);
    _hasStarted = false;
    // Taking the controllers out of the field leaves no current discount, so the check below
    // uncovers every entry. Disposing alone would not do, as it leaves a controller's active state
    // unchanged.
    const auto stopped = std::exchange(_discountsControllers, {});
    for (const auto& controller : stopped)
        controller->Dispose();
    CheckProductsDiscounts(_context.Settings().ProductsCatalog());
}

std::vector<DiscountController*> InAppPurchasesDiscountsController::GetCurrentDiscounts() const {
    std::vector<DiscountController*> current;
    for (const auto& controller : _discountsControllers) {
        if (controller->IsActive())
            current.push_back(controller.get());
    }
    return current;
}

std::vector<DiscountController*> InAppPurchasesDiscountsController::GetCurrentDiscountsWithPersistence() const {
    std::vector<DiscountController*> current = GetCurrentDiscounts();
    std::erase_if(current, [](const DiscountController* controller) {
        // Dated discounts are left out because their range alone tells whether they run.
        return controller->Model().ActivationMode() != Discount::EActivationMode::BeginsWithCondition;
    });
    return current;
}

void InAppPurchasesDiscountsController::AddDiscount(DiscountController& controller) {
    // Entries are updated before the event, so listeners already find the discount applied.
    CheckProductsDiscounts(controller.GetCoveredProducts());
    OnDiscountBegin.Raise(controller);
}

void InAppPurchasesDiscountsController::RemoveDiscount(DiscountController& controller) {
    CheckProductsDiscounts(controller.GetCoveredProducts());
    OnDiscountEnd.Raise(controller);
}

void InAppPurchasesDiscountsController::CheckProductsDiscounts(
    const std::vector<InAppPurchaseProduct*>& products) const {
    const std::vector<DiscountController*> current = GetCurrentDiscounts();
    for (InAppPurchaseProduct* product : products) {
        // The first active discount in the settings' order wins. When it ends, the same search
        // hands the entry to the next one that covers it, or removes the discount.
        const auto covering = std::ranges::find_if(current, [product](const DiscountController* controller) {
            const Discount& model = controller->Model();
            return !model.DefineCoveredProducts() || std::ranges::count(model.CoveredProducts(), product) > 0;
        });
        covering == current.end() ? product->RemoveDiscount() : product->ApplyDiscount(**covering);
    }
}

}
