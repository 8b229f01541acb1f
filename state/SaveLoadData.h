#pragma once
// The save store: every profile value as plain text under its key and, beside it, an enciphered
// copy under the key + "mh" (see Util for the cipher). A value counts at load only if its copy
// deciphers to exactly the same text; one edited by hand or copied from another device reads as
// absent ("") and the caller's default applies. The store itself is the preference store bound
// to GameHost.
//
// The copies are keyed by the first 8 characters of the device id. The key is taken from the
// device before the first enciphered read or write, whoever makes it (a saver, a test or the
// profile load), so no copy is ever written under the 6-character built-in default, which the
// cipher refuses and which would leave each copy equal to its value. A copy that does not
// decipher never matches.
//
// A value and its copy are written in one transaction: a kill between them cannot leave a
// value without its copy (which would read the balance as absent, that is as 0). A Batch widens
// that transaction to every value saved while it is open: a payment and what it grants land
// together or not at all.

#include "engine/storage/PreferenceStore.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qv {

class SaveLoadData final {
public:
    SaveLoadData() = delete;

    // The cipher key text: the built-in default (a setting, 6 characters) until the device key
    // is taken, then the first 8 characters of the device id.
    static std::string khoaBiMat;
    // The 67 symbols of the shift helpers at the end of this class.
    static const std::array<std::string, 67> banKyTu;

    // Holds every SaveData made while it is open (values, their copies, the cloud-group register)
    // and commits them in one transaction when the outermost open Batch ends, however its scope
    // is left. A Batch opened inside another joins it. LoadData inside sees what it holds; what
    // the savers show on screen changes at once, as ever. A delete is never held: it lands at
    // once, and drops what the batch held for the keys it deletes.
    //
    //     { SaveLoadData::Batch batch; Modules::SaveKey(); Modules::SaveCoin(); }  // one commit
    class Batch final {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
    // True while a Batch is open.
    static bool InBatch();

    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    static std::string LoadData(std::string_view varName, bool MaHoa);
    static void DeleteVar(std::string_view varName);
    // Deletes every key of the store; the argument is not used.
    static void DeleteAllVar(std::string_view varName);

    // Sets khoaBiMat to the first 8 characters of the bound device id. False (logged once, the
    // key left as it is) when the id is shorter than that.
    static bool UseDeviceKey();
    // The key the built-in default setting gives.
    static std::string DefaultKey();
    // Test-only: back to the process-start state (the default key, not yet taken from the device,
    // no batch open and nothing held).
    static void ResetToStaticDefaults();

    // Shifts text over the 67 symbols by a repeating key, and back. Nothing in the game calls
    // them; characters outside the alphabet pass unchanged.
    static std::string MaHoaVigenere(std::string_view text, std::string_view key);
    static std::string GiaiMaVigenere(std::string_view text, std::string_view key);
    // The position of a one-character text in banKyTu, -1 when it is not there.
    static int ViTriPhanTuKhoa(std::string_view symbol);

private:
    static void EnsureDeviceKey();
    static void Write(std::initializer_list<engine::PreferenceStore::StringEntry> entries);
    static std::string Stored(std::string_view key);
    static void DropHeld(std::initializer_list<std::string_view> keys);
    static void CommitHeld();
    static std::string Shift(std::string_view text, std::string_view key, int direction);
};

}  // namespace qv
