// Links handed to the desktop's opener: http and https only, each as the opener's one argument
// with no shell in between.
#include "engine/core/Log.h"
#include "engine/device/LinkOpener.h"
#include "tests/support/FakeLinkOpener.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

using engine::LinkOpener;
using qv::test::FakeLinkOpener;

namespace {

TEST(LinkOpener, HandsWebLinksToTheOpenerAsOneArgumentWithoutAShell) {
    FakeLinkOpener fake;
    LinkOpener opener;
    // Shell syntax in a link stays text: no command of it runs.
    const std::string tricky = "https://example.com/p?q=$(id>pwned)&r=`id>pwned`;id>pwned|id>pwned";
    const std::string plain = "http://127.0.0.1:8080/store/apps/details?id=com.drovenik.quilvantor";
    ASSERT_TRUE(opener.Open(tricky));
    ASSERT_TRUE(opener.Open(plain));
    opener.WaitForAll();
    EXPECT_EQ(opener.Running(), 0u);

    // The two openers run side by side, so either may record first.
    auto calls = fake.Calls();
    std::sort(calls.begin(), calls.end());
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], std::vector<std::string>{plain});
    EXPECT_EQ(calls[1], std::vector<std::string>{tricky});
    EXPECT_FALSE(std::filesystem::exists(fake.Folder() / "pwned"));
}

TEST(LinkOpener, RefusesEverythingButHttpAndHttpsAndSaysWhy) {
    FakeLinkOpener fake;
    LinkOpener opener;
    struct Case {
        std::string url;
        std::string reason;
    };
    const Case cases[] = {
        {"market://details?id=com.drovenik.quilvantor", "not market"},
        {"file:///etc/passwd", "not file"},
        {"javascript:alert(1)", ""},
        {"--help", ""},
        {"", ""},
        {"https://", ""},
        {"https://example.com/a b", "malformed"},
        {std::string("https://example.com/") + '\0' + ".evil", "malformed"},
    };
    for (const Case& c : cases) {
        engine::log::Capture capture;
        EXPECT_FALSE(opener.Open(c.url)) << c.url;
        EXPECT_TRUE(capture.Contains("a link was not opened")) << c.url;
        if (!c.reason.empty()) {
            EXPECT_TRUE(capture.Contains(c.reason)) << c.url;
        }
    }
    EXPECT_EQ(opener.Running(), 0u);
    EXPECT_TRUE(fake.Calls().empty());
}

TEST(LinkOpener, AMissingOpenerIsLoggedAndNothingRuns) {
    engine::log::Capture capture;
    LinkOpener opener("quil-vantor-no-such-opener");
    EXPECT_FALSE(opener.Open("https://example.com/"));
    EXPECT_EQ(opener.Running(), 0u);
    EXPECT_TRUE(capture.Contains("cannot start"));
}

}  // namespace
