#pragma once

#include "engine/content/Resources.h"

/// Loads an asset by its address, at once; the result is null when nothing is stored there.
namespace com::Ostavel::HalcyraFramework::AssetsHelper {

template <class T>
void GetFromResources(std::string_view address, T*& target) {
    target = Resources::Find<T>(address);
}

template <class T>
void GetFromResources(std::string_view address, std::invocable<T*> auto callback) {
    callback(Resources::Find<T>(address));
}

template <class T>
void Get(std::string_view address, T*& target) {
    GetFromResources(address, target);
}

template <class T>
void Get(std::string_view address, std::invocable<T*> auto callback) {
    GetFromResources<T>(address, std::move(callback));
}

}
