/*
 * Moves rules between authored content, stored records and live objects. Strict reading builds the
 * object directly, while lenient reading goes through a RuleHolder, whose JSON text is parsed and
 * built by the matching table entry. Both paths end in OnBuilt, so a rule can refuse its fields
 * either way.
 */
#include "framework/core/rules/Rule.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

/// Holders nest as text, out of the JSON reader's sight, so their depth needs a limit of its own.
class NestingGuard {
public:
    NestingGuard() {
        // The check precedes the increment because a throwing constructor never runs the
        // destructor, which would leave the count too high. Sixteen levels pass, and the
        // seventeenth throws.
        if (_depth == Deepest)
            throw DataError("rules are nested too deeply");
        ++_depth;
    }
    ~NestingGuard() { --_depth; }

private:
    static constexpr int Deepest = 16;
    static inline int _depth = 0;
};

std::shared_ptr<Rule> ReadAuthored(const Data& data, const ReadContext& context) {
    std::unique_ptr<Object> object = Types::ReadObject(data, context);
    // Tested before release, while the unique_ptr still owns an object of the wrong type.
    if (!dynamic_cast<Rule*>(object.get()))
        FailWrongType(data, typeid(Rule));
    std::shared_ptr<Rule> rule(static_cast<Rule*>(object.release()));
    try {
        rule->OnBuilt();
    } catch (const DataError& error) {
        data.Fail(error.what());
    }
    return rule;
}

}

std::shared_ptr<Rule> ConfigRecord::Get() const {
    for (const auto& [ruleType, entry] : RuleTypes::Entries()) {
        if (entry.configName != type)
            continue;
        // Inner holders are built inside entry.build, so the guard must outlive that call.
        const NestingGuard guard;
        std::shared_ptr<Rule> rule = entry.build(fields);
        rule->OnBuilt();
        return rule;
    }
    throw DataError("unknown rule config \"" + type + "\"");
}

ConfigRecord Rule::GetConfig() const {
    // Matches the exact dynamic type: a class derived from a registered rule is not found.
    const auto found = RuleTypes::Entries().find(typeid(*this));
    if (found == RuleTypes::Entries().end())
        throw NotImplementedError("To Do");
    return {found->second.configName, found->second.write(*this)};
}

std::shared_ptr<Rule> RuleTypes::Read(const Data& data, const ReadContext& context) {
    if (data.IsNull())
        return nullptr;
    if (!context.lenient)
        return ReadAuthored(data, context);
    const auto holder = Ostavel::Read<RuleHolder>(data, context);
    return holder.IsValid() ? holder.Build() : nullptr;
}

Data RuleTypes::Write(const Rule* rule) {
    return Codec<RuleHolder>::Write(RuleHolder(rule));
}

Data RuleTypes::Overlay(Data defaults, const Data& fields) {
    for (const auto& [key, value] : fields.Entries()) {
        // Unknown keys are ignored and nulls keep the default: {a: 1, b: 2} overlaid with {a:
        // null, b: 5, c: 7} gives {a: 1, b: 5}.
        if (Data* field = defaults.Find(key); field && !value.IsNull())
            *field = value;
    }
    return defaults;
}

void RuleTypes::Add(std::type_index rule, Entry entry) {
    Entries().insert_or_assign(rule, std::move(entry));
}

std::map<std::type_index, RuleTypes::Entry>& RuleTypes::Entries() {
    static std::map<std::type_index, Entry> entries;
    return entries;
}

void RuleHolder::Describe(Type<RuleHolder>& type) {
    type.Field("type", &RuleHolder::type).Field("data", &RuleHolder::data);
}

RuleHolder::RuleHolder(const Rule* rule) {
    if (!rule)
        return;
    ConfigRecord config = rule->GetConfig();
    type = std::move(config.type);
    data = Json::Write(config.fields);
}

std::shared_ptr<Rule> RuleHolder::Build() const {
    if (!IsValid())
        throw DataError("the holder has no rule");
    return ConfigRecord{*type, Json::Parse(*data)}.Get();
}

}
