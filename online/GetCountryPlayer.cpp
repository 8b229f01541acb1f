#include "online/GetCountryPlayer.h"

#include <map>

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
    return it == kCodes.end() ? "Null" : it->second;
}

}  // namespace qv
