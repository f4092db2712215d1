/*
 * Turns a remote document named on the command line into a verdict. AddTo declares one option per
 * kind of document; parsing stores the matching check function and the file's path, and Run later
 * reads that file and hands its bytes to the stored function. A check gives a one-line reading for
 * an accepted document; an empty result or a DataError means refusal. Apart from that,
 * LogConsentStatus reports on the consent service.
 */
#include "app/Checkers.h"

#include "engine/core/EnumNames.h"
#include "framework/core/log/Log.h"
#include "framework/core/rules/conditions/DateRangeCondition.h"
#include "framework/services/purchases/InAppPurchaseProductConfig.h"
#include "game/state/Framework.h"
#include "game/state/road_map/RoadMapConfig.h"
#include "platform/files/Files.h"
#include "platform/services/consent/IConsentService.h"

#include <CLI/CLI.hpp>

namespace com::Ostavel::Mirefold {
namespace {

// Never gives an empty result, so a refusal can come only from a DataError thrown on the way. A
// disabled range is still accepted, and the reading says that it is disabled.
std::optional<std::string> CheckDataRange(std::string_view json) {
    const auto range = DateRangeConditionConfig::Get(json);
    return fmt::format("{} from {} to {}", range.Enabled ? "enabled" : "disabled", range.From.ToIso(),
                       range.To.ToIso());
}

std::optional<std::string> CheckInAppPurchaseProductConfig(std::string_view json) {
    const auto product = InAppPurchaseProductConfig::Get(json);
    if (!product)
        return std::nullopt;
    return fmt::format("sold as \"{}\"", product->Android.Default);
}

std::optional<std::string> CheckRoadMap(std::string_view json) {
    const auto roadMap = RoadMapConfig::Get(json);
    if (!roadMap)
        return std::nullopt;
    return fmt::format("{} steps until {}", roadMap->StepCount(), roadMap->To.ToIso());
}

}

void Checkers::AddTo(CLI::App& parser) {
    const auto add = [&](const std::string& option, const std::string& document, Check check) {
        const auto choose = [this, option, check](const std::string& file) {
            // std::exchange stores the new check and gives back the old one: null for the first
            // option, which passes, and non-null for a second, which stops the parsing.
            if (std::exchange(_check, check))
                throw CLI::ValidationError(option, "only one document can be checked at a time");
            _file = file;
        };
        parser.add_option_function<std::string>(option, choose, "Say whether the game would accept " + document)
            ->type_name("FILE")
            ->group("Debug aids");
    };
    add("--check-date-range", "this remote date range", CheckDataRange);
    add("--check-product", "this remote store product", CheckInAppPurchaseProductConfig);
    add("--check-road-map", "this remote road map", CheckRoadMap);
}

bool Checkers::Run(std::ostream& output) const {
    // Needs a chosen check, since _check is called without a test for null. The file is read
    // outside the try, so that a failure to read it reaches the caller instead of being printed as
    // a refusal.
    const Bytes json = Files::Read(_file);
    try {
        const std::optional<std::string> reading = _check(json);
        output << (reading ? "accepted: " + *reading : "refused") << '\n';
        return reading.has_value();
    } catch (const DataError& error) {
        output << "refused: " << error.what() << '\n';
        return false;
    }
}

void LogConsentStatus() {
    IConsentService& consent = Services::Get<IConsentService>();
    // These three lines show the state before the update below is requested.
    Log::Notice("ConsentStatus: {0}", NameOf(consent.ConsentStatus()));
    Log::Notice("PrivacyOptionsRequirementStatus: {0}", NameOf(consent.PrivacyOptionsRequirementStatus()));
    Log::Notice("IsConsentFormAvailable: {0}", consent.IsConsentFormAvailable());
    const auto logAnswer = [](const std::string& error) {
        Log::Notice("Consent back: {0}", error);
        if (!error.empty())
            Log::Error(error);
    };
    consent.Update({.tagForUnderAgeOfConsent = false}, {nullptr, logAnswer});
}

}
