#pragma once
// Wrapped texts with the lines they break into, at 20 units per em. The widths leave a margin
// around every break, so the headless estimate and the window's fonts break them alike; the cut
// of a word wider than its box falls wherever the glyphs end, so that case names no lines.

#include <string>
#include <vector>

namespace qv::test {

struct WrapCase {
    const char* name;
    std::string text;
    const char* chain;
    float width;
    std::vector<std::string> lines;  // empty: a word is cut, see the test
};

inline const std::vector<WrapCase>& WrapCases() {
    static const std::vector<WrapCase> cases = {
        {"Latin at spaces", "Double tap to use the hoverboard", "latin", 150, {"Double tap to", "use the", "hoverboard"}},
        // Ideographs break anywhere but before closing punctuation: "板，" stays together.
        {"Chinese between characters", "双击使用滑板，冲刺吧！加油", "cjk-sc", 110, {"双击使用滑", "板，冲刺", "吧！加油"}},
        {"Chinese with a Latin word and tags", "收集<color=orange>5,000</color>金币解锁Outspace滑板", "cjk-sc", 140,
         {"收集5,000金币", "解锁Outspace", "滑板"}},
        // Logical order: the first words come first, whichever way the line reads.
        {"Arabic at spaces", "انقر مرتين لاستخدام اللوح", "arabic", 110, {"انقر مرتين", "لاستخدام", "اللوح"}},
        {"a word wider than its box", "Supercalifragilistic", "latin", 80, {}},
        {"line breaks and a tag", "Double tap to\nuse <color=lime>HOVERBOARD</color>", "latin", 150,
         {"Double tap to", "use", "HOVERBOARD"}},
        {"an empty line between", "Gorgeous moves!\n\nLet's GO!", "latin", 300, {"Gorgeous moves!", "", "Let's GO!"}},
        {"spaces hang at a break", "Let's    GO!", "latin", 60, {"Let's", "GO!"}},
    };
    return cases;
}

}  // namespace qv::test
