/*
 * Registers the market's popups: offline and video rewards, recipe improvements, income
 * information, the summary for claiming everything at once, shop expansions and objectives. The
 * calls group types that work together, mostly a view and its screen with the buttons and panels
 * they use. Nothing is created or shown here; the types are just handed to the type registry.
 */
#include "game/screens/market/RegisterMarketScreens.h"

#include "game/screens/market/expansions/ExpandGeneratorButton.h"
#include "game/screens/market/expansions/ExpandGeneratorPanel.h"
#include "game/screens/market/expansions/ExpandGeneratorsScreen.h"
#include "game/screens/market/get_all/GetAllSummary.h"
#include "game/screens/market/information/CardsInEffect.h"
#include "game/screens/market/information/GlobalInfoScreen.h"
#include "game/screens/market/information/IncomeFilters.h"
#include "game/screens/market/information/IncomeSources.h"
#include "game/screens/market/objectives/GeneratorObjectivesButton.h"
#include "game/screens/market/objectives/GeneratorObjectivesPanel.h"
#include "game/screens/market/objectives/ObjectivePanel.h"
#include "game/screens/market/objectives/ObjectivesScreen.h"
#include "game/screens/market/recipes/ImprovePanel.h"
#include "game/screens/market/recipes/ImprovesAllConfirmScreen.h"
#include "game/screens/market/recipes/ImprovesView.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementRewardScreen.h"
#include "game/screens/market/video_rewards/DynamicInteractiveElementsView.h"
#include "game/screens/market/video_rewards/OfflineRewardScreen.h"

namespace com::Ostavel::Mirefold {

void RegisterMarketScreens() {
    Types::Register<OfflineRewardView, OfflineRewardScreen>();
    Types::Register<DynamicInteractiveElementsView, DynamicInteractiveElementRewardView,
                    DynamicInteractiveElementRewardScreen>();
    // ImprovesScreen has no header of its own name above; like GeneratorInfoView,
    // GeneratorInfoScreen and RewardByType further down, it comes in through one of the others.
    Types::Register<ImprovesView, ImprovesScreen, ImprovePanel, ImprovesAllConfirmScreen>();
    Types::Register<IncomeSources, IncomeFilters, CardsInEffect>();
    Types::Register<GeneratorInfoView, GeneratorInfoScreen, GlobalInfoView, GlobalInfoScreen>();
    Types::Register<GetAllSummary, RewardByType>();
    // ExpansionProgress is part of both the shop button and the expansion row, and comes in
    // through their headers.
    Types::Register<ExpandGeneratorsView, ExpandGeneratorsScreen, ExpandGeneratorButton, ExpandGeneratorPanel,
                    ExpansionProgress>();
    Types::Register<ObjectivesView, ObjectivesScreen, GeneratorObjectivesButton, GeneratorObjectivesPanel,
                    ObjectivePanel>();
}

}
