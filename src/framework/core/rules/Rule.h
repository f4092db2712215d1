#pragma once

#include "engine/content/Resources.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <typeindex>

namespace com::Ostavel::HalcyraFramework {

/// A rule was asked for something its kind does not do.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& message = "The operation is not implemented")
        : logic_error(message) {}
};

class Rule;

/// A rule as it is stored: the full name of its config record, and that record's fields.
struct ConfigRecord {
    std::string type;
    Data fields;

    /// Builds a new rule. Throws when the type is unknown or the fields are wrong.
    std::shared_ptr<Rule> Get() const;
};

/// The base of conditions, equations, rewards, actions, dynamic values and timers: game rules that are data.
/// One rule serves all its uses, so whatever belongs to a single use lives in a controller.
class Rule : public Object, public std::enable_shared_from_this<Rule> {
public:
    /// Throws NotImplementedError for a rule that can only be authored.
    virtual ConfigRecord GetConfig() const;

    /// Runs once the fields were read, whether authored or stored. Throws DataError to refuse them.
    virtual void OnBuilt() {}
};

/// Lets a controller keep its rule. A rule that no shared pointer owns is copied.
template <std::derived_from<Rule> TRule>
std::shared_ptr<const TRule> Share(const TRule& rule) {
    if constexpr (!std::is_abstract_v<TRule>) {
        if (rule.weak_from_this().expired())
            return std::make_shared<TRule>(rule);
    }
    return {rule.shared_from_this(), &rule};
}

/// The closed list of the rules that saves and remote documents can name.
class RuleTypes {
public:
    /// Lets content author the rule and holders store it. `configName` is stored data and must never change.
    ///
    /// The stored fields are the authored ones, with assets as their names and inner rules as holders. Where the two
    /// differ, `TConfig` is a record with a `Describe`, a constructor from the rule and a `Get` that builds one.
    /// A rule that is never stored is registered with `Types::Register` instead.
    template <std::derived_from<Rule> TRule, class TConfig = TRule>
    static void Register(std::string configName) {
        Types::Register<TRule>();
        Add(typeid(TRule), {std::move(configName), &Write<TRule, TConfig>, &Build<TRule, TConfig>});
    }

    /// `{RuleName: {fields}}` from content, or a holder from an outside document; null for an empty one.
    static std::shared_ptr<Rule> Read(const Data& data, const ReadContext& context);
    /// As a holder.
    static Data Write(const Rule* rule);

private:
    friend class Rule;
    friend struct ConfigRecord;

    struct Entry {
        std::string configName;
        Data (*write)(const Rule& rule);
        std::shared_ptr<Rule> (*build)(const Data& fields);
    };

    template <class TRule, class TConfig>
    static Data Write(const Rule& rule) {
        return Codec<TConfig>::Write(TConfig(static_cast<const TRule&>(rule)));
    }

    template <class TRule, class TConfig>
    static std::shared_ptr<Rule> Build(const Data& fields) {
        const auto config = std::make_shared<TConfig>();
        Codec<TConfig>::Read(*config, Overlay(Codec<TConfig>::Write(*config), fields), {.lenient = true});
        if constexpr (std::same_as<TRule, TConfig>)
            return config;
        else
            return config->Get();
    }

    /// Reading the defaults of absent fields too lets a field that cannot be empty refuse its absence.
    static Data Overlay(Data defaults, const Data& fields);
    static void Add(std::type_index rule, Entry entry);
    static std::map<std::type_index, Entry>& Entries();
};

/// A rule of any family as a type name and a JSON text, the way saves and remote documents carry it.
struct RuleHolder {
    static void Describe(Type<RuleHolder>& type);

    RuleHolder() = default;
    /// Null gives an empty holder.
    explicit RuleHolder(const Rule* rule);

    bool IsValid() const { return type && !type->empty() && data && !data->empty(); }
    std::shared_ptr<Rule> Build() const;

    /// As a field of a save record.
    auto Fields() { return std::tie(type, data); }

    std::optional<std::string> type;
    std::optional<std::string> data;
};

/// The holder of one family's rules.
template <class Family>
struct ConfigHolder : RuleHolder {
    ConfigHolder() = default;
    explicit ConfigHolder(const Family* rule) : RuleHolder(rule) {}
    explicit ConfigHolder(const std::shared_ptr<const Family>& rule) : RuleHolder(rule.get()) {}

    /// A new rule. Throws when the holder is empty or unreadable, or holds a rule of another family.
    std::shared_ptr<Family> Get() const {
        auto rule = std::dynamic_pointer_cast<Family>(Build());
        if (!rule)
            throw DataError(*type + " is the config of no " + Diagnostics::NameOf(typeid(Family)));
        return rule;
    }
};

/// How a field that holds a rule is read and written.
template <class T>
struct RuleCodec {
    static void Read(std::shared_ptr<T>& value, const Data& data, const ReadContext& context) {
        const std::shared_ptr<Rule> rule = RuleTypes::Read(data, context);
        value = std::dynamic_pointer_cast<T>(rule);
        if (rule && !value)
            FailWrongType(data, typeid(T));
    }
    static Data Write(const std::shared_ptr<T>& value) { return RuleTypes::Write(value.get()); }
};

}

template <std::derived_from<com::Ostavel::HalcyraFramework::Rule> T>
struct com::Ostavel::Codec<std::shared_ptr<T>> : com::Ostavel::HalcyraFramework::RuleCodec<T> {};
