/*
 * Logs from a constructor, methods, a lambda, a coroutine and a free function, and checks that
 * each line names the bare class, or the file for the free function.
 */
#include "framework/core/log/Log.h"
#include "support/GameTest.h"

namespace com::Ostavel::HalcyraFramework {
namespace {

template <class T>
struct Crier {
    Crier() { Log::Trace("built"); }
    // Without arguments the braces stay as they are; with them, as in the next method, "{1} {0}"
    // becomes "two 1".
    std::pair<T, T*> Plain(std::function<void(int)>) const { return Log::Warn("{0} stays"), std::pair<T, T*>(); }
    void operator()() { Log::Error("{1} {0}", 1, "two"); }
    void FromLambda() {
        [](auto) { Log::Event("lambda"); }(0);
    }
    Routine FromRoutine() {
        Log::Notice("routine");
        co_return;
    }
};

void Helper() {
    Log::Notice("helper");
}

using Logging = GameTest;

TEST_F(Logging, NamesTheCallingClass) {
    Crier<int> crier;
    crier.Plain({});
    crier();
    crier.FromLambda();
    Routines::Run(nullptr, crier.FromRoutine());
    Helper();
    Log::Exception(std::runtime_error("spilt"), "the jar");

    for (const char* line :
         {"[TRACE][Crier] built", "[WARN][Crier] {0} stays", "[ERROR][Crier] two 1", "[EVENT][Crier] lambda",
          "[NOTICE][Crier] routine", "[NOTICE][LogTest] helper", "[EVENT][Log] Controlled exception", "spilt"})
        EXPECT_EQ(CountLogged(line), 1) << line;
}

}
}
