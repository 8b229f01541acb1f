#pragma once
// Small helpers every subsystem uses: millisecond time stamps and fixed points of the local
// calendar, the count-down text, numbers with thousands commas and in short form, a list
// shuffle, and the cipher of the save store's integrity copies.
//
// A time stamp counts milliseconds from the epoch's local reading (1970-01-01 00:00 UTC as the
// process's zone showed it then) to a local wall-clock reading, the two taken as plain readings
// with no zone between them. So while the zone's offset is the one it had in 1970, the current
// stamp is the usual Unix time in milliseconds, in any zone; a zone whose offset has changed
// since (daylight saving, or a zone moved across the date line) adds the difference. Local
// midnights of one zone are a whole number of days apart, and the current stamp jumps by an hour
// at a daylight-saving change. The clock is the world's injectable wall clock (GameHost::Clock);
// a date-time here is an engine::LocalDate, a local reading without a zone.

#include "engine/core/WallClock.h"
#include "engine/storage/DesCipher.h"
#include "state/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Util final {
public:
    Util() = delete;

    // The initialisation vector of every integrity copy, the same on every device.
    static constexpr engine::DesCipher::Block Keys = engine::DesCipher::kIv;

    // ------------------------------------------------------------ time stamps
    // The epoch's local reading as an engine local stamp: the zero of every time stamp.
    static std::int64_t StartTimeLocalMs();
    static std::int64_t GetCurrentTimeStamp();
    // The stamp of a local reading (no zone conversion: the caller gives local time).
    static std::int64_t ConvertToTimeStamp(const engine::LocalDate& dt);
    // The local reading of a stamp; the inverse of ConvertToTimeStamp.
    static engine::LocalDate UnixTimeStamp(std::int64_t stamp);
    // The epoch's local reading plus `stamp` whole SECONDS, written "yyyy/MM/dd HH:mm:ss".
    static std::string ConvertTimeStampToString(std::int64_t stamp);
    // Local midnight of today minus `day` days: 0 today, 1 yesterday, -1 tomorrow.
    static std::int64_t GetDayZeroTime(int day);
    // 00:00 of the calendar day of the local reading of `stamp`.
    static engine::LocalDate TimeStamp2ZeroTime(std::int64_t stamp);
    // Today at `hour`:00:00 (hour 0..23).
    static std::int64_t GetTimePoint(int hour);
    // 00:00 of Monday of this week (a week runs Monday to Sunday, so a Sunday looks back six days).
    static std::int64_t GetThisWeekMonday();

    // ------------------------------------------------------------ texts of numbers
    // Seconds rounded half to even, as HH:MM:SS (hours in full from 10; 100:00:00 for 360000);
    // zero, negative and non-finite times give "00:00:00".
    static std::string SecondToHour(float time);
    // "," before every group of three characters counted from the right: "1234567" -> "1,234,567".
    // The characters are taken as digits without looking at them.
    static std::string ValueFormatComma(std::string_view value);
    // The short form: below 1000 the value rounded to `fix` places; from 1000 on it is divided by
    // 1000 while it stays at 1000 or more, cut (never rounded) to two fraction digits when one
    // whole digit is left and one otherwise, and suffixed K, M, B, T, P, then "aa", "ab", ...
    static std::string ValueFormatting(const Decimal& value, int fix);

    // Shuffles in place on the world's random source (GameHost::Random): each position in turn
    // swaps with one drawn uniformly from the whole list. Returns the same list.
    static std::vector<std::string>& ListRandom(std::vector<std::string>& myList);

    // ------------------------------------------------------------ the integrity-copy cipher
    // Base64 of DES-CBC/PKCS#7 of the text, keyed by the first 8 characters of `encryptKey`;
    // the input comes back unchanged when the key is refused.
    static std::string EncryptDES(std::string_view encryptString, std::string_view encryptKey);
    // The inverse, keyed by the whole of `decryptKey`; the input comes back unchanged when it
    // cannot be deciphered.
    static std::string DecryptDES(std::string_view decryptString, std::string_view decryptKey);
    static std::string Encrypt(std::string_view s, std::string_view ek) { return EncryptDES(s, ek); }
    static std::string Decrypt(std::string_view s, std::string_view ek) { return DecryptDES(s, ek); }
    // As DecryptDES, but tells a copy that cannot be deciphered (nullopt) from one that can.
    static std::optional<std::string> TryDecryptDES(std::string_view decryptString, std::string_view decryptKey);
};

}  // namespace qv
