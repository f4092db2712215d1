#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "game/state/Framework.h"

namespace com::Ostavel {
class Button;
class Image;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {
class Improvement;
}

namespace com::Ostavel::Mirefold {

class ImprovesScreen;

/// One recipe in a list. It removes itself when the recipe is bought, unless it is switched off at the time.
class ImprovePanel : public Behaviour {
public:
    static void Describe(Type<ImprovePanel>& type);

    void Setup(ImprovesScreen& screen, std::shared_ptr<Improvement> improvement);
    Improvement& GetImprovement() const { return *_improvement; }
    Button& PurchaseButton() const;

    void Purchase();

private:
    void OnEnable() override;
    void OnDisable() override;

    void WriteTexts();
    void ShowButtonState();
    void Improvement_OnImprovementApplied(int listIndex);

    Handle<Text> _targetNameText;
    Handle<Image> _image;
    // A row that only informs leaves some of these out.
    Handle<Button> _purchaseButton;
    Handle<Text> _descriptionText;
    Handle<Text> _purchaseCostText;
    Handle<Node> _notifyIcon;

    Handle<ImprovesScreen> _screen;
    std::shared_ptr<Improvement> _improvement;
    /// Owns the subscriptions that last only while the row is enabled.
    std::optional<Tracked> _following;
};

}
