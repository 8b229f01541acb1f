/*
 * Runs WebClient against a real HTTP server on the loopback address and checks what callers read
 * from the request handles. The tests that use the server register its handlers, start it, and
 * only then ask it for addresses. A transfer moves only while its client is polled, so the tests
 * pump the client until the handle reports done, and then read status, text, picture or error. A
 * gate holds some handlers back, which keeps a request in flight long enough to time out, be
 * aborted or lose its client. Pictures are built in memory, one of them with a header that
 * declares far more pixels than the file holds.
 */
#include "engine/ui/Sprite.h"
#include "engine/web/WebClient.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using engine::WebClient;
using engine::WebRequest;
using qv::test::LoopbackHttpServer;
using qv::test::PumpUntilDone;

namespace {

// A PNG of `width` x `height` whose top-left pixel is red and every other pixel blue.
std::string MakePng(int width, int height) {
    // Four bytes a pixel, RGBA, starting at zero: the loop only has to set blue and alpha.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height) * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 255;
        pixels[i + 3] = 255;
    }
    // The first four bytes are the top-left pixel, as rows are written top first. Its alpha keeps
    // the 255 from the loop.
    pixels[0] = 255;
    pixels[2] = 0;
    std::string png;
    // The writer takes a plain function pointer, so the lambda can capture nothing and gets the
    // string through the context argument. It appends by size because PNG data contains zero
    // bytes. The last argument is the length of a row in bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), size); },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table: the register starts as
// all ones and is inverted at the end.
std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // Without the cast, a char of 0x80 or above could be sign-extended and flip the upper 24
        // bits of the register as well.
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial
            // is mixed in only for a set bit, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A valid small PNG whose header (IHDR, with a correct CRC) declares `width` x `height`.
std::string PngDeclaring(std::uint32_t width, std::uint32_t height) {
    // The pixel data stays that of a 2 x 2 picture; only the size in the header changes.
    std::string png = MakePng(2, 2);
    const auto put = [&](std::size_t at, std::uint32_t v) {
        // PNG numbers are big-endian, so the highest byte goes first: 16000 is 0x3E80 and is
        // written as 00 00 3E 80.
        for (int i = 0; i < 4; ++i) {
            png[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
        }
    };
    put(16, width);   // IHDR data starts at byte 16: 8 bytes of signature, length, "IHDR"
    put(20, height);
    // This must come after both sizes are in place, because the sum covers them. It spans bytes 12
    // to 28 and is stored right behind them, at 29.
    put(29, Crc32(std::string_view(png).substr(12, 17)));  // CRC over "IHDR" and its 13 data bytes
    return png;
}

// Small caps, so that the tests' answers can cross them; a time-out long enough for a loaded
// machine (the time-out test makes its own client).
WebClient::Options SmallCaps() {
    WebClient::Options options;
    options.timeoutSeconds = 30.0;
    options.maxBodyBytes = 1000;
    // The oversized PNG is far shorter than the 1000-byte cap, so it is this limit on the side
    // that refuses it.
    options.maxPictureSide = 256;
    return options;
}

}  // namespace

// Members are destroyed in reverse order: the client goes first and drops its transfers, then the
// gate releases a handler still waiting, and last the server stops. With the gate declared before
// the server, a blocked handler could hold up the stop.
class WebClientTest : public ::testing::Test {
protected:
    LoopbackHttpServer peer;
    qv::test::Gate gate;  // after the peer, so it opens before the peer stops
    WebClient client{SmallCaps()};
};

TEST_F(WebClientTest, FormPostKeepsFieldOrderAndEncodesEachField) {
    std::string body;
    std::string contentType;
    // The handler runs on a server thread and fills both strings before its answer is sent, so the
    // test reads them only once the request is done.
    peer.Server().Post("/PostScoreQV.php", [&](const httplib::Request& req, httplib::Response& res) {
        body = req.body;
        contentType = req.get_header_value("Content-Type");
        res.set_content("Done", "text/plain");
    });
    peer.Start();
    const auto request = client.PostForm(peer.Url("/PostScoreQV.php"), {
        {"table", "useQuilVantor"}, {"name", "Zoë & Co=1+2"}, {"avatar", "http://x/a?b=c"}, {"score", "42"}, {"", ""}});
    EXPECT_FALSE(request->IsDone());  // nothing happens before the first poll
    ASSERT_TRUE(PumpUntilDone(client, *request));
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Text(), "Done");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    // ë is C3 AB in UTF-8; space, &, =, +, :, / and ? are escaped; the empty field stays "=".
    EXPECT_EQ(body, "table=useQuilVantor&name=Zo%C3%AB%20%26%20Co%3D1%2B2&avatar=http%3A%2F%2Fx%2Fa%3Fb%3Dc"
                    "&score=42&=");
    // The handle is still held here, but a finished request no longer counts as active.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(WebClientTest, FailuresGiveAnEmptyTextAndAReason) {
    peer.Server().Get("/board", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("Ann;Null;300\nBob;Null;200\n", "text/plain");
    });
    peer.Server().Get("/broken", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("server stack trace", "text/plain");
    });
    peer.Start();

    // All three requests are started before the client is pumped, so the good answer shares the
    // client with two failures and must still arrive whole.
    const auto board = client.GetText(peer.Url("/board"));
    const auto broken = client.GetText(peer.Url("/broken"));
    // Nothing listens on this port, so the connection is refused. No HTTP answer arrives, and the
    // status stays 0.
    const auto refused = client.GetText("http://127.0.0.1:" + std::to_string(qv::test::UnusedLoopbackPort()) + "/x");
    ASSERT_TRUE(PumpUntilDone(client, *board));
    ASSERT_TRUE(PumpUntilDone(client, *broken));
    ASSERT_TRUE(PumpUntilDone(client, *refused));

    EXPECT_EQ(board->Text(), "Ann;Null;300\nBob;Null;200\n");
    EXPECT_EQ(broken->Status(), 500);
    EXPECT_EQ(broken->Error(), "HTTP 500");
    // The status of a failed answer is kept, but its body is not handed out, so a caller cannot
    // take an error page for data.
    EXPECT_EQ(broken->Text(), "");
    EXPECT_EQ(refused->Status(), 0);
    EXPECT_NE(refused->Error().find("connect"), std::string::npos) << refused->Error();
    EXPECT_EQ(refused->Text(), "");
}

TEST_F(WebClientTest, APeerSlowerThanTheTimeOutEndsTheRequest) {
    peer.Server().Get("/slow", [&](const httplib::Request&, httplib::Response& res) {
        // Holding the answer back until the test opens the gate makes the time-out certain,
        // however fast the machine is.
        gate.Wait();
        res.set_content("too late", "text/plain");
    });
    peer.Start();
    WebClient::Options options;
    options.timeoutSeconds = 0.3;
    WebClient impatient(options);
    const auto request = impatient.GetText(peer.Url("/slow"));
    // 400 rounds of at most 50 ms allow 20 s for the 0.3 s time-out to strike.
    ASSERT_TRUE(PumpUntilDone(impatient, *request));
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Text(), "");
    // Releases the handler's thread, which is still waiting although its client has given up.
    gate.Open();
}

TEST_F(WebClientTest, AnswersLongerThanTheCapFail) {
    // The cap is 1000 bytes: exactly 1000 pass, 1001 fail, whether the length is declared or not.
    peer.Server().Get("/exact", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1000, 'a'), "text/plain");
    });
    peer.Server().Get("/declared", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(1001, 'a'), "text/plain");
    });
    peer.Server().Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
        // A chunked answer declares no length, so the cap can only be noticed while data arrives:
        // after two chunks the body has exactly 1000 bytes, and the third crosses the limit. The
        // provider would go on to 100000 bytes, but it returns the result of the write, so a
        // closed connection ends it early.
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset >= 100000) {
                sink.done();
                return true;
            }
            const std::string chunk(500, 'b');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    peer.Start();
    const auto exact = client.GetText(peer.Url("/exact"));
    const auto declared = client.GetText(peer.Url("/declared"));
    const auto chunked = client.GetText(peer.Url("/chunked"));
    for (const auto* request : {exact.get(), declared.get(), chunked.get()}) {
        ASSERT_TRUE(PumpUntilDone(client, *request)) << request->Url();
    }
    EXPECT_TRUE(exact->Succeeded()) << exact->Error();
    EXPECT_EQ(exact->Text().size(), 1000u);
    for (const auto* request : {declared.get(), chunked.get()}) {
        EXPECT_NE(request->Error().find("longer than 1000 bytes"), std::string::npos) << request->Error();
        // The bytes received before the cap was crossed are dropped too; a cut-off text never
        // reaches the caller.
        EXPECT_EQ(request->Text(), "");
    }
}

TEST_F(WebClientTest, PicturesComeTopRowFirstAsSpritesTakeThemAndHugeOnesAreRefusedUndecoded) {
    peer.Server().Get("/avatar.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(MakePng(3, 2), "image/png");
    });
    // 16000 x 16000 RGBA is 1 GB of pixels (just under what the decoder itself refuses), from a
    // file of a few dozen bytes.
    peer.Server().Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(PngDeclaring(16000, 16000), "image/png");
    });
    peer.Server().Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>not a picture</html>", "text/html");
    });
    peer.Start();
    const auto avatar = client.GetPicture(peer.Url("/avatar.png"));
    const auto huge = client.GetPicture(peer.Url("/huge.png"));
    const auto page = client.GetPicture(peer.Url("/page.html"));
    for (const auto* request : {avatar.get(), huge.get(), page.get()}) {
        ASSERT_TRUE(PumpUntilDone(client, *request)) << request->Url();
    }

    ASSERT_NE(avatar->Picture(), nullptr) << avatar->Error();
    const engine::Picture& picture = *avatar->Picture();
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);
    // Rows top first, as a sprite's picture keeps them: the file's red top-left pixel comes
    // first, and the row below it is blue.
    const std::size_t secondRow = 3 * 4;
    EXPECT_EQ(picture.rgba[0], 255);
    EXPECT_EQ(picture.rgba[2], 0);
    EXPECT_EQ(picture.rgba[secondRow], 0);
    EXPECT_EQ(picture.rgba[secondRow + 2], 255);
    // A sprite takes the downloaded picture as it is, without a copy.
    EXPECT_EQ(engine::Sprite::FromPicture(avatar->Picture(), engine::Rect{{0, 0}, {3, 2}}).picture, avatar->Picture());

    EXPECT_EQ(huge->Picture(), nullptr);
    // The message quotes the size from the header, which can be read without unpacking the pixels.
    EXPECT_NE(huge->Error().find("16000 x 16000"), std::string::npos) << huge->Error();
    EXPECT_EQ(page->Picture(), nullptr);
    // The page arrives with a normal answer; the request fails because its bytes are not a
    // picture.
    EXPECT_NE(page->Error().find("not a PNG or JPEG"), std::string::npos) << page->Error();
}

TEST_F(WebClientTest, OnlyHttpAndHttpsAreFetchedAlsoAfterARedirect) {
    peer.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
    });
    peer.Server().Get("/to-board", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(peer.Url("/board"));
    });
    peer.Server().Get("/board", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("moved board", "text/plain");
    });
    peer.Start();

    const auto file = client.GetText("file:///etc/hostname");
    EXPECT_TRUE(file->IsDone());  // refused before any transfer starts
    EXPECT_NE(file->Error().find("only http and https"), std::string::npos) << file->Error();
    EXPECT_TRUE(client.GetPicture("ftp://127.0.0.1/x.png")->IsDone());
    EXPECT_FALSE(client.GetText("not an address")->Succeeded());

    // This address is plain http and passes the first check, so the rule has to be applied again
    // to the redirect's target.
    const auto toFile = client.GetText(peer.Url("/to-file"));
    const auto toBoard = client.GetText(peer.Url("/to-board"));
    ASSERT_TRUE(PumpUntilDone(client, *toFile));
    ASSERT_TRUE(PumpUntilDone(client, *toBoard));
    EXPECT_FALSE(toFile->Succeeded());
    EXPECT_EQ(toFile->Text(), "");
    // A redirect to another http address is still followed, so the refusal above comes from the
    // scheme and not from redirects as such.
    EXPECT_EQ(toBoard->Text(), "moved board");
}

TEST_F(WebClientTest, DroppedAndAbortedRequestsAreCleanedUp) {
    peer.Server().Get("/held", [&](const httplib::Request&, httplib::Response& res) {
        gate.Wait();
        res.set_content("late", "text/plain");
    });
    peer.Server().Get("/quick", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("quick", "text/plain");
    });
    peer.Start();
    // The returned handle is dropped at once, so the client itself has to keep the request alive
    // until it ends. The count of 2 below includes it.
    client.GetText(peer.Url("/quick"));  // the caller keeps no handle
    const auto held = client.GetText(peer.Url("/held"));
    EXPECT_EQ(client.ActiveCount(), 2u);
    // One poll gets the transfers going, so the abort meets a request that is already under way.
    client.Poll();
    held->Abort();
    EXPECT_TRUE(held->IsDone());
    EXPECT_EQ(held->Error(), "aborted");
    // There is no handle for the quick request and the held one is already done, so the loop
    // watches the active count instead. It gives up after 400 rounds of at most 50 ms, about 20 s.
    for (int round = 0; round < 400 && client.ActiveCount() > 0; ++round) {
        client.Poll();
        client.Wait(50);
    }
    EXPECT_EQ(client.ActiveCount(), 0u);
    gate.Open();
}

// The fixture is not used because its client lives until the test is over, while here the client
// must go first.
TEST(WebClientShutdown, DestroyingTheClientFailsWhatIsStillRunning) {
    LoopbackHttpServer peer;
    qv::test::Gate gate;
    peer.Server().Get("/held", [&](const httplib::Request&, httplib::Response&) { gate.Wait(); });
    peer.Start();
    // Declared outside the block so that the handle outlives the client and can be read after it
    // is gone.
    std::shared_ptr<WebRequest> request;
    {
        WebClient client;
        request = client.GetText(peer.Url("/held"));
        client.Poll();
    }
    // The destructor has to settle the request: no client is left to poll, so a caller waiting on
    // the handle would otherwise wait forever.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
    gate.Open();
}
