#pragma once
// The fixed texts of every language, one entry per language index (0 "EN" ... 10 "VN"). This
// holds the language codes; the text lists join it with the text table.

#include <array>
#include <string_view>

namespace qv {

class AllLanguages final {
public:
    AllLanguages() = delete;

    static constexpr std::array<std::string_view, 11> listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                                       "SA", "JP", "KR", "CN", "VN"};
};

}  // namespace qv
