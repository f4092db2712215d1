#pragma once

#include "game/shell/menu/MenuPage.h"

namespace com::Ostavel {
class Button;
class ScrollView;
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline GeneralImprovements {
class GeneralImprovementsModule;
class Improvement;
}

namespace com::Ostavel::Mirefold {

class ImprovePanel;
class ImprovesView;

/// The list of the recipes on sale. A bought one leaves it, the rest move up, and the next joins at the bottom.
class ImprovesScreen : public MenuScreenOf<ImprovesView> {
public:
    static constexpr float IMPROVES_CONTENT_TOP = 100;
    static constexpr float IMPROVE_PANEL_HEIGHT = 265;
    static constexpr float IMPROVES_CONTENT_BOTTOM = 196;

    static void Describe(Type<ImprovesScreen>& type);

    // The rows. They are made one a frame; the first is there when OnShow is raised.
    ScrollView& ImprovesScrollRect() const;
    Node& ImprovesPanelsContent() const;
    ImprovePanel& GetImprovePanelAt(int index) const;
    static float GetImprovePanelAnchorPosY(int index);

    /// From a purchase until the rows have settled.
    bool IsImproving() const { return _isImproving; }
    /// A row tells that its recipe was bought.
    void ImproveDestroyed(int indexList);
    void PrepareReorderList(int indexList);

    // Buying all that the counter covers.
    /// Asks first.
    void ImproveAllPanel();
    void ImproveAll();
    void PurchaseWarning();

private:
    void OnSetup() override;
    void OnShowStart() override;
    void OnHideStart() override;

    Routine BuildRows();
    /// Makes the row of the first recipe that has none, and lays it at `position`. False when all have one.
    bool AddNextRow(int position);
    void Controller_OnImprovementApplied();
    /// Adds the rows that are missing from `firstNewPosition` on, and moves those from `first` on into place.
    void ReorderList(int first, int count, int firstNewPosition);
    void ShowImproveAll();

    Handle<ScrollView> _improvesScrollRect;
    Handle<Button> _improveAllButton;
    Handle<Text> _improveAllPurchaseCostText;
    Prefab _improvePanelPrefab;
    Prefab _improvesAllConfirmScreenPrefab;

    /// In the order of the recipes, also while a tutorial has lifted one out of the list.
    std::vector<Handle<ImprovePanel>> _rows;
    RoutineHandle _building;
    Sequence _reorderTween;
    int _reorderIndex = 0;
    bool _isImproving = false;
    bool _isImprovingAll = false;
};

}
