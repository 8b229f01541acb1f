/*
 * Stores a country code for the player in two stages, a quick guess and then a slower lookup.
 * Awake makes sure some code is stored and, if the user allows it, starts LocationLookup, which
 * runs on over later frames. The routine waits for a position, asks the geocoder and overwrites
 * the stored code as its last step. Each earlier exit from the routine leaves the store untouched,
 * so a failed lookup keeps whatever code was there.
 */
#include "online/GetCountryPlayer.h"

#include "clients/geocoder/GeocoderAnswer.h"
#include "state/GameHost.h"
#include "state/SaveLoadData.h"

#include "engine/core/Log.h"
#include "engine/device/LocationService.h"
#include "engine/device/Settings.h"
#include "engine/web/WebClient.h"

#include <map>
#include <memory>

namespace qv {

std::string GetCountryPlayer::ToCountryCode(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    // The codes are those the score server and its country boards were built with; several are
    // not the language's own country and stay as they are.
    static const std::map<L, std::string> kCodes = {
        {L::Afrikaans, "ZA"},  {L::Arabic, "SA"},       {L::Basque, "US"},      {L::Belarusian, "BY"},
        {L::Bulgarian, "BJ"},  {L::Catalan, "ES"},      {L::Chinese, "CN"},     {L::Czech, "HK"},
        {L::Danish, "DK"},     {L::Dutch, "BE"},        {L::English, "US"},     {L::Estonian, "EE"},
        {L::Faroese, "FU"},    {L::Finnish, "FI"},      {L::French, "FR"},      {L::German, "DE"},
        {L::Greek, "JR"},      {L::Hebrew, "IL"},       {L::Hungarian, "HU"},   {L::Icelandic, "IS"},
        {L::Indonesian, "ID"}, {L::Italian, "IT"},      {L::Japanese, "JP"},    {L::Korean, "KR"},
        {L::Latvian, "LV"},    {L::Lithuanian, "LT"},   {L::Norwegian, "NO"},   {L::Polish, "PL"},
        {L::Portuguese, "PT"}, {L::Romanian, "RO"},     {L::Russian, "RU"},     {L::SerboCroatian, "SP"},
        {L::Slovak, "SK"},     {L::Slovenian, "SI"},    {L::Spanish, "ES"},     {L::Swedish, "SE"},
        {L::Thai, "TH"},       {L::Turkish, "TR"},      {L::Ukrainian, "UA"},   {L::Vietnamese, "VN"},
        {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "CN"}, {L::Unknown, "Null"},
    };
    const auto it = kCodes.find(language);
    // A language missing from the table and Unknown give the same "Null", which Awake treats as no
    // code at all, so the guess is made again at the next creation.
    return it == kCodes.end() ? "Null" : it->second;
}

void GetCountryPlayer::Awake() {
    const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // A real code is left alone here, so a country found by an earlier lookup outlives a restart:
    // with "DE" stored, an English system does not turn it back into "US".
    if (stored.empty() || stored == "Null") {
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(GameHost::SystemLanguage()), true);
    }
    if (engine::LocationService(GameHost::Settings()).IsEnabledByUser()) StartRoutine(LocationLookup());
}

engine::Routine GetCountryPlayer::LocationLookup() {
    engine::LocationService location(GameHost::Settings());
    location.Start();
    // Waits up to 20 times for one second each. If the service is still initializing after that,
    // `checks` is 0 and the loop ends with the status unchanged, which the next test handles like
    // a refusal.
    for (int checks = kStartChecks; location.GetStatus() == engine::LocationService::Status::Initializing;) {
        if (checks == 0) break;
        co_await engine::Seconds(1.0f);
        --checks;
    }
    if (location.GetStatus() != engine::LocationService::Status::Running) {
        location.Stop();
        engine::log::Info("country: the location service gave no position; the language guess stays");
        co_return;
    }
    // The position is read while the service is still running, and the service is stopped before
    // the web request, so it does not stay on during the wait for the geocoder.
    const engine::LocationService::Position position = location.LastPosition();
    location.Stop();

    const std::string base = GameHost::Settings().GetString(engine::settings::kGeocoderAddress);
    engine::WebClient* web = GameHost::Web();
    if (base.empty() || !web) {
        engine::log::InfoOnce(base.empty() ? "country: the geocoder is not configured (no \"geocoder.address\")"
                                           : "country: no web client is bound; no position is looked up");
        co_return;
    }
    // The routine holds the request through its own shared pointer, which keeps it alive across
    // the wait so that its status and text can be read afterwards.
    const std::shared_ptr<engine::WebRequest> request =
        web->GetText(clients::GeocoderAnswer::RequestAddress(base, position.latitude, position.longitude));
    co_await request;
    if (!request->Succeeded()) {
        // Only the status: a transport's reason could repeat the address, position and all.
        engine::log::Info("country: the geocoder failed (HTTP status {}); the stored code stays", request->Status());
        co_return;
    }
    const std::optional<std::string> code = clients::GeocoderAnswer::CountryCode(request->Text());
    if (!code) {
        engine::log::Info("country: the geocoder's answer names no country; the stored code stays");
        co_return;
    }
    SaveLoadData::SaveData(nameVarCodeCountry, *code, true);
    engine::log::Info("country: {} from the position", *code);
}

}  // namespace qv
