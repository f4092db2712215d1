/*
 * Measures the time since the last save and runs the module's life: Restore builds the parts
 * around the saved data, RunInit starts them, and Stop saves before it shuts them down.
 */
#include "framework/production/generators/GeneratorsModule.h"

#include "framework/core/modules/ModulesManager.h"
#include "framework/core/time/TimeHelper.h"

namespace com::Ostavel::HalcyraFramework::inline Generators {

float GeneratorsPersistenceManager::TimeSinceLastSave() {
    const double saveTimestamp = Data().saveTimestamp;
    if (saveTimestamp == 0 || !std::isfinite(saveTimestamp))
        return 0;
    // A positive reading is kept and carried on by the real clock: 600 seconds at the first call
    // become 605 five seconds later. Zero or a negative one is measured anew at each call.
    if (_timeSinceLastSave <= 0) {
        _checkTime = Time::Real();
        // A damaged record may hold a moment beyond what a float can count in seconds.
        constexpr double longest = 1e30;
        _timeSinceLastSave =
            static_cast<float>(std::clamp(TimeHelper::GetTimestamp() - saveTimestamp, -longest, longest));
    }
    return _timeSinceLastSave + static_cast<float>(Time::Real() - _checkTime);
}

bool GeneratorsPersistenceManager::Save() {
    const bool saved = PersistenceManager::Save();
    // After a failed save the count goes on from the last one that worked.
    if (saved)
        _timeSinceLastSave = 0;
    return saved;
}

void GeneratorsPersistenceManager::OnPause() {
    if (_context.IsInitialized() && _context.GetModulesManager()->IsLoaded())
        Save();
}

void GeneratorsModule::Restore() {
    Settings().Setup(*this);
    _controller = std::make_unique<GeneratorsController>(*this);
    _controller->SetData();
    // Made after SetData, so it starts from shops that hold their saved state, and before
    // SetProgressionValues, which can then reach it.
    _progression = std::make_unique<GeneratorsProgression>(*this);
    _offline = std::make_unique<OfflineGeneratorsController>(*this);
    _controller->SetProgressionValues();
}

void GeneratorsModule::RunInit(Callback callback) {
    _controller->Init();
    _offline->Init();
    Routines::OnNextFrame(this, std::move(callback));
}

void GeneratorsModule::Stop() {
    // Otherwise the time played since the last save would be paid again, as time away.
    if (HasPersistence())
        Persistence().OnPause();
    PersistentModule::Stop();
    // The parts are null if Restore has not run.
    if (_controller)
        _controller->Dispose();
    if (_offline)
        _offline->Dispose();
}

}
