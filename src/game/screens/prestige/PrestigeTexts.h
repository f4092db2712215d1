#pragma once

#include "game/state/Framework.h"

#include <string>

namespace com::Ostavel {
class Text;
}

namespace com::Ostavel::HalcyraFramework::inline Prestige {
class PrestigeModule;
}

/// What the map and its popups write in the same way.
namespace com::Ostavel::Mirefold::PrestigeTexts {

/// A multiplier in hundredths, without the sign.
std::string Percent(double multiplier);
/// A number of clients, and the income that they give.
void WriteClients(Text& currencyText, Text& bonusText, double currency, double multiplier);
/// The same for the clients held now.
void WriteHeldClients(Text& currencyText, Text& bonusText, const PrestigeModule& prestige);
/// A term that takes the clients waiting as {0}, and the income after the prestige as {1}.
void WriteReward(Text& text, std::string_view term, const PrestigeModule& prestige);

}
