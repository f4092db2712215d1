#pragma once

#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/scene/Prefab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace com::Ostavel {

/// A bare engine on a clock that the test moves, at 60 frames a second.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 1.0 / 60;

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(FrameTime);
            Application::RunFrame();
        }
    }
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

    /// Instantiates a template written in the test.
    Node& Build(std::string yaml, Node* parent = nullptr) {
        const std::string name = "Built" + std::to_string(++_built);
        Content::MountText(name + ".yaml", std::move(yaml));
        return Prefab::Named(name).Instantiate(parent);
    }

    ManualClock clock;
    Engine engine{clock};

private:
    int _built = 0;
};

}
