/*
 * Declares the call that makes the shop's types and rules known.
 */
#pragma once

namespace com::Ostavel::Mirefold {

void RegisterShop();

}
