/*
 * Keeps the slot records and global settings in one shared state and moves them to and from
 * SaveUtility as JSON texts. Init loads the slots once, data hands out the current slot's record,
 * and Save serializes everything before asking SaveUtility to save. A text that fails to parse is
 * logged and leaves the record in memory as it was. The global settings load separately on first
 * use, because the current slot number is needed to finish loading the slots.
 */
#include "core/save/save_manager.h"

#include "core/language/language.h"
#include "core/save/auto_save.h"
#include "core/save/record_format.h"
#include "core/save/save_utility.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <array>
#include <memory>

namespace zubo {

namespace {

struct SaveState {
    bool debugMode = false;
    /// False until the first Load makes the slot array.
    bool slotsMade = false;
    // A null entry is a slot without a record; UserExists reports exactly this.
    std::array<std::shared_ptr<SaveData>, SaveManager::SAVE_SLOT_COUNT> slots;
    std::shared_ptr<GlobalSettingsData> global;
    engine::Ref<AutoSave> autoSave;
};

engine::Global<SaveState> state;
engine::Global<engine::Event<int>> currentUserChanged;
engine::Global<engine::Event<std::string>> selectedSkinChanged;
engine::Global<engine::Event<int>> spentBulbChanged;
engine::Global<engine::Event<int>> spentBoneChanged;

// Out-of-range numbers go to the nearest slot: -1 becomes 0 and 7 becomes 2.
int clampSlot(int slot) {
    return slot < 0 ? 0 : slot >= SaveManager::SAVE_SLOT_COUNT ? SaveManager::SAVE_SLOT_COUNT - 1 : slot;
}

std::string slotKey(int slot) {
    return SaveManager::SAVE_DATA_KEY + std::to_string(slot);
}

/// Parses a stored text into a record; throws RecordError with the reason when it does not fit.
template <class T> T parseRecord(const std::string& text) {
    std::string error;
    auto value = engine::parseJson(text, &error);
    if (!value) throw RecordError(error);
    // Keys absent from the text keep the values of a default-made record, so an old SaveData
    // without "graphics" reads as HIGH, not as a new slot's AUTO.
    T record;
    fromValue(*value, record);
    return record;
}

/// Numbers the game never writes are brought back into range, so the rest of the record stays usable.
void clampSettings(SaveSettingsData& s) {
    s.musicVolume = std::clamp(s.musicVolume, 0.0f, 1.0f);
    s.soundVolume = std::clamp(s.soundVolume, 0.0f, 1.0f);
    s.reflections = std::clamp(s.reflections, 0, 3);
    s.antialiasing = std::clamp(s.antialiasing, 0, 3);
    // The reader accepts any int for an enum, so a stored 9 arrives here and becomes CUSTOM (4).
    s.graphics = GraphicsSettings(
        std::clamp(int(s.graphics), int(GraphicsSettings::LOW), int(GraphicsSettings::CUSTOM)));
}

} // namespace

bool SaveManager::debugMode() {
    return state->debugMode;
}
void SaveManager::setDebugMode(bool on) {
    state->debugMode = on;
}

engine::Event<int>& SaveManager::OnCurrentUserChanged() {
    return currentUserChanged;
}
engine::Event<std::string>& SaveManager::OnSelectedSkinChanged() {
    return selectedSkinChanged;
}
engine::Event<int>& SaveManager::onSpentBulbChanged() {
    return spentBulbChanged;
}
engine::Event<int>& SaveManager::onSpentBoneChanged() {
    return spentBoneChanged;
}

void SaveManager::Init() {
    // Load must not call Init or data: it reaches the current slot through CurrentUser, which
    // needs only the global settings.
    if (!state->slotsMade) Load();
    if (!state->autoSave) state->autoSave = &CreateAutoSave();
}

GlobalSettingsData& SaveManager::globalSettings() {
    InitGlobalSettingsData();
    return *state->global;
}

// The reference is good only until the slot's record is replaced or dropped, as LoadFromSlot,
// DeleteSlot and DeleteAll do; fetch it again after those.
SaveData& SaveManager::data() {
    Init();
    int slot = CurrentUser();
    if (!state->slots[size_t(slot)])
        throw engine::MissingReference("there is no save record in slot " + std::to_string(slot));
    return *state->slots[size_t(slot)];
}

int SaveManager::CurrentUser() {
    return globalSettings().currentSlot;
}

void SaveManager::setCurrentUser(int slot) {
    Init();
    slot = clampSlot(slot);
    // Read before the assignment below, which would otherwise hide whether the slot changed.
    int previous = globalSettings().currentSlot;
    globalSettings().currentSlot = slot;
    auto& entry = state->slots[size_t(slot)];
    // Done even when the slot is unchanged, so selecting a deleted current slot gives it a blank
    // record. It also comes before the event, so listeners can call data.
    if (!entry) entry = std::make_shared<SaveData>(slot);
    if (slot == previous) return;
    Save();
    OnCurrentUserChanged().raise(slot);
    // Each slot keeps its own language.
    Language::Init();
}

bool SaveManager::UserExists(int slot) {
    return slotRecord(slot) != nullptr;
}

SaveData* SaveManager::slotRecord(int slot) {
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) return nullptr;
    return state->slots[size_t(slot)].get();
}

void SaveManager::Load() {
    state->slotsMade = true;
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot)
        LoadFromSlot(slot);
    // Only the current slot is given a blank record, and only after loading, so it never takes the
    // place of a stored one. Other slots without a stored text keep what they held.
    int current = CurrentUser();
    auto& entry = state->slots[size_t(current)];
    if (!entry) entry = std::make_shared<SaveData>(current);
}

void SaveManager::LoadFromSlot(int slot) {
    slot = clampSlot(slot);
    std::string key = slotKey(slot);
    if (!SaveUtility::HasKey(key)) return;
    std::string text = SaveUtility::GetString(key).value_or("");
    if (text.empty()) return;
    try {
        // The new record is parsed and clamped before it is put in the slot, so an exception
        // cannot leave a half-read one there.
        auto record = std::make_shared<SaveData>(parseRecord<SaveData>(text));
        clampSettings(record->settings);
        state->slots[size_t(slot)] = std::move(record);
    } catch (const std::exception& e) {
        engine::log::warning("SaveManager, Load, Deserialization Failed!, slot: {}, Exception: {}", slot,
                             e.what());
    }
}

void SaveManager::Save() {
    SaveGlobalSettingsData();
    // An empty slot yields no text, so SaveToSlot logs a warning, leaves its key alone, and the
    // loop goes on.
    for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot)
        SaveToSlot(slot);
    SaveUtility::Save();
}

void SaveManager::SaveToSlot(int slot) {
    slot = clampSlot(slot);
    auto text = serializeSaveData(state->slots[size_t(slot)].get());
    if (!text || text->empty()) {
        engine::log::warning("SaveManager, Save, Serialization Failed!, slot: {}", slot);
        return;
    }
    SaveUtility::SetString(slotKey(slot), *text);
}

std::optional<std::string> SaveManager::serializeSaveData(const SaveData* record) {
    if (!record) return std::nullopt;
    try {
        return engine::toJson(toValue(*record));
    } catch (const std::exception& e) {
        engine::log::warning("SaveManager, Save, Serialization Failed! Exception: {}", e.what());
        return std::nullopt;
    }
}

void SaveManager::InitGlobalSettingsData() {
    // Later calls return here, so a changed setting in memory is not overwritten by the stored
    // text.
    if (state->global) return;
    if (SaveUtility::HasKey(SAVE_DATA_GLOBAL_KEY)) {
        if (auto text = SaveUtility::GetString(SAVE_DATA_GLOBAL_KEY)) {
            try {
                auto record = std::make_shared<GlobalSettingsData>(parseRecord<GlobalSettingsData>(*text));
                // Clamped before it is shared, since data and Load index the slot array with it
                // unchecked: a stored 5 becomes 2.
                record->currentSlot = clampSlot(record->currentSlot);
                state->global = std::move(record);
            } catch (const std::exception& e) {
                engine::log::warning(
                    "SaveManager, InitGlobalSettingsData, Deserialization Failed! Exception: {}", e.what());
            }
        }
    }
    // Reached with no record when the key is missing or its text failed to parse; defaults then
    // apply and are written back in its place.
    if (!state->global) state->global = std::make_shared<GlobalSettingsData>();
    SaveGlobalSettingsData();
}

void SaveManager::SaveGlobalSettingsData() {
    if (!state->global) return;
    try {
        SaveUtility::SetString(SAVE_DATA_GLOBAL_KEY, engine::toJson(toValue(*state->global)));
    } catch (const std::exception& e) {
        engine::log::warning("SaveManager, SaveGlobalSettingsData, Serialization Failed! Exception: {}",
                             e.what());
    }
}

void SaveManager::DeleteSlot(int slot) {
    // Rejected rather than clamped: clamping 5 would delete slot 2.
    if (slot < 0 || slot >= SAVE_SLOT_COUNT) {
        engine::log::error("SaveManager, DeleteSlot: there is no slot {}", slot);
        return;
    }
    state->slots[size_t(slot)].reset();
    std::string key = slotKey(slot);
    if (SaveUtility::HasKey(key)) {
        engine::log::message("[DELETING SLOT: {}]", key);
        SaveUtility::DeleteKey(key);
    }
}

void SaveManager::DeleteAll() {
    SaveUtility::DeleteAll();
    // Load leaves slots without a stored text untouched, so the old records must be dropped here.
    state->slots = {};
    state->slotsMade = false;
    // Dropped before Init, so the current slot is worked out afresh instead of staying at the old
    // number.
    state->global.reset();
    Init();
}

AutoSave& SaveManager::CreateAutoSave() {
    // Makes a new object on each call; Init calls it only while the state holds none.
    return engine::world().create("AutoSave").add<AutoSave>();
}

} // namespace zubo
