/*
 * Saves each value as text, optionally with an enciphered copy that a later load deciphers and
 * compares before it gives the value back. Saves pass through Write, which commits to the
 * preference store at once or, while a Batch is open, parks the texts in a map that CommitHeld
 * flushes when the nesting depth returns to zero. Loads pass through Stored, which looks in that
 * map before the store. The cipher key, the flag that it came from the device and the map are
 * static state shared by every call.
 */
#include "state/SaveLoadData.h"

#include "state/GameHost.h"
#include "state/Util.h"

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/storage/PreferenceStore.h"

#include <map>
#include <vector>

namespace qv {
namespace {

constexpr std::string_view kCopySuffix = "mh";
constexpr std::size_t kKeyCharacters = 8;

// Whether the key has been taken from the device since the process (or a test) began.
bool keyFromDevice = false;

// The open batches: how many are nested, and what they hold by key (the latest text of each).
struct OpenBatches {
    int depth = 0;
    // The transparent std::less<> lets find take a string_view key without building a string.
    std::map<std::string, std::string, std::less<>> held;
};
OpenBatches batches;

std::string CopyKey(std::string_view varName) { return std::string(varName) + std::string(kCopySuffix); }

// The first `count` UTF-8 characters of `text`, or "" when it has fewer.
std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    std::size_t seen = 0;
    while (i < text.size() && seen < count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the character's length: one starting with 0xC3 moves i by 2 but seen
        // by 1. A stray continuation byte counts as one character.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        i += length;
        ++seen;
    }
    // A last character cut short takes i past the end, and the text is refused like one with too
    // few characters.
    if (seen < count || i > text.size()) return {};
    return std::string(text.substr(0, i));
}

// A symbol's place here is its number in Shift ('a' 0, 'A' 26, '0' 52, '_' 66), so reordering
// changes what shifted text turns back into.
std::array<std::string, 67> MakeAlphabet() {
    constexpr std::string_view symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-_";
    static_assert(symbols.size() == 67);
    std::array<std::string, 67> out;
    for (std::size_t i = 0; i < symbols.size(); ++i) out[i] = std::string(1, symbols[i]);
    return out;
}

}  // namespace

std::string SaveLoadData::khoaBiMat = SaveLoadData::DefaultKey();
const std::array<std::string, 67> SaveLoadData::banKyTu = MakeAlphabet();

std::string SaveLoadData::DefaultKey() { return GameHost::Settings().GetString(engine::settings::kCipherDefaultKey); }

bool SaveLoadData::UseDeviceKey() {
    std::string key = FirstCharacters(GameHost::DeviceId(), kKeyCharacters);
    if (key.empty()) {
        engine::log::WarnOnce("the device id is too short to key the save copies; copies will not verify");
        return false;
    }
    khoaBiMat = std::move(key);
    // Set only on success, so after a short id the next enciphered save or load asks the device
    // again.
    keyFromDevice = true;
    return true;
}

void SaveLoadData::ResetToStaticDefaults() {
    khoaBiMat = DefaultKey();
    keyFromDevice = false;
    batches = OpenBatches{};
}

SaveLoadData::Batch::Batch() { ++batches.depth; }

SaveLoadData::Batch::~Batch() {
    // A reset while a batch was open (a test's) has dropped it already.
    if (batches.depth > 0 && --batches.depth == 0) CommitHeld();
}

bool SaveLoadData::InBatch() { return batches.depth > 0; }

void SaveLoadData::CommitHeld() {
    if (batches.held.empty()) return;
    std::vector<engine::PreferenceStore::StringEntry> entries;
    entries.reserve(batches.held.size());
    for (const auto& [key, text] : batches.held) entries.push_back({key, text});
    engine::PreferenceStore& store = GameHost::Store();
    store.SetStrings(entries);
    store.Save();
    batches.held.clear();
}

void SaveLoadData::Write(std::initializer_list<engine::PreferenceStore::StringEntry> entries) {
    if (InBatch()) {
        for (const auto& [key, text] : entries) batches.held.insert_or_assign(std::string(key), std::string(text));
        return;
    }
    engine::PreferenceStore& store = GameHost::Store();
    store.SetStrings(entries);
    store.Save();
}

std::string SaveLoadData::Stored(std::string_view key) {
    if (const auto found = batches.held.find(key); found != batches.held.end()) return found->second;
    return GameHost::Store().GetString(key, "");
}

void SaveLoadData::DropHeld(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        if (const auto found = batches.held.find(key); found != batches.held.end()) batches.held.erase(found);
    }
}

void SaveLoadData::EnsureDeviceKey() {
    if (!keyFromDevice) UseDeviceKey();
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    if (!MaHoa) {
        // A copy stored earlier stays as it was, so a key saved this way with a new text reads as
        // "" when loaded with MaHoa true.
        Write({{varName, data}});
        return;
    }
    EnsureDeviceKey();
    const std::string copy = Util::Encrypt(data, khoaBiMat);
    const std::string copyKey = CopyKey(varName);
    Write({{varName, data}, {copyKey, copy}});
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    std::string value = Stored(varName);
    if (!MaHoa) return value;
    const std::string copy = Stored(CopyKey(varName));
    // Stored gives "" for a missing key, so a saved empty text and an absent one look the same
    // here.
    if (value.empty() || copy.empty()) return {};
    EnsureDeviceKey();
    const auto plain = Util::TryDecryptDES(copy, khoaBiMat);
    if (!plain || *plain != value) return {};
    return value;
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    engine::PreferenceStore& store = GameHost::Store();
    const std::string copyKey = CopyKey(varName);
    // Held texts must go too, or the end of an open batch would write the deleted keys back.
    DropHeld({varName, copyKey});
    store.DeleteKeys({varName, copyKey});
    store.Save();
}

void SaveLoadData::DeleteAllVar(std::string_view /*varName*/) {
    engine::PreferenceStore& store = GameHost::Store();
    batches.held.clear();
    store.DeleteAll();
    store.Save();
}

int SaveLoadData::ViTriPhanTuKhoa(std::string_view symbol) {
    for (std::size_t i = 0; i < banKyTu.size(); ++i) {
        if (banKyTu[i] == symbol) return static_cast<int>(i);
    }
    return -1;
}

std::string SaveLoadData::Shift(std::string_view text, std::string_view key, int direction) {
    // Without this, i % key.size() below would divide by zero.
    if (key.empty()) return std::string(text);
    const int n = static_cast<int>(banKyTu.size());
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int p = ViTriPhanTuKhoa(text.substr(i, 1));
        const int k = ViTriPhanTuKhoa(key.substr(i % key.size(), 1));
        // The key position follows i even past an unchanged character, which keeps both directions
        // aligned.
        if (p < 0 || k < 0) {
            out += text[i];
            continue;
        }
        // C++ % keeps the sign, hence the added n: 'a' (0) shifted back by 'b' (1) gives -1, then
        // 66, which is '_'.
        out += banKyTu[static_cast<std::size_t>(((p + direction * k) % n + n) % n)];
    }
    return out;
}

std::string SaveLoadData::MaHoaVigenere(std::string_view text, std::string_view key) { return Shift(text, key, 1); }
std::string SaveLoadData::GiaiMaVigenere(std::string_view text, std::string_view key) { return Shift(text, key, -1); }

}  // namespace qv
