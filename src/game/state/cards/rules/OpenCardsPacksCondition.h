#pragma once

#include "framework/core/rules/conditions/CountingCondition.h"
#include "game/state/Framework.h"

namespace com::Ostavel::Mirefold {

class CardsPack;

/// A number of packs are opened, of one kind or of any.
class OpenCardsPacksCondition final : public CountingCondition {
public:
    static void Describe(Type<OpenCardsPacksCondition>& type);

    /// It can be read from a config, but is never stored.
    ConfigRecord GetConfig() const override { throw NotImplementedError("To Do"); }

    /// Null for any.
    CardsPack* GetCardsPack() const { return _cardsPack; }
    /// Its config named a pack that does not exist, so it never completes.
    bool LacksPack() const { return _lacksPack; }

private:
    friend struct OpenCardsPacksConditionConfig;

    std::shared_ptr<CountingConditionController> CreateController() const override;

    CardsPack* _cardsPack = nullptr;
    bool _lacksPack = false;
};

struct OpenCardsPacksConditionConfig {
    static void Describe(Type<OpenCardsPacksConditionConfig>& type);

    OpenCardsPacksConditionConfig() = default;
    explicit OpenCardsPacksConditionConfig(const OpenCardsPacksCondition& condition);
    std::shared_ptr<OpenCardsPacksCondition> Get() const;

    /// Empty for any.
    std::string cardsPack;
    std::shared_ptr<IEquation> openCardsPacksNeededEquation;
};

class OpenCardsPacksConditionController final : public CountingControllerOf<OpenCardsPacksCondition> {
public:
    using ConditionControllerOf::ConditionControllerOf;

    std::string_view DescriptionKey() const override;
    std::string Description() const override;

private:
    EReachedBeforeStart ReachedBeforeStart() const override { return EReachedBeforeStart::Silent; }
    void Attach() override;
};

}
