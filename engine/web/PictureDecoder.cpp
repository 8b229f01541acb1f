/*
 * Checks a byte string in steps of rising cost (signature, header dimensions, full decode) and
 * returns pixels only if each step passes; otherwise `error` says which one failed.
 */
#include "engine/web/PictureDecoder.h"

#include <stb_image.h>

#include <memory>

namespace engine {
namespace {

// substr clamps to the end, so input shorter than the signature compares unequal.
bool StartsWith(std::string_view bytes, std::string_view magic) { return bytes.substr(0, magic.size()) == magic; }

std::string DecoderReason() {
    const char* reason = stbi_failure_reason();
    return reason != nullptr ? reason : "unknown";
}

}  // namespace

std::optional<Picture> PictureDecoder::Decode(std::string_view bytes, int maxSide, std::string& error) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view kJpeg("\xFF\xD8\xFF", 3);
    // stb_image reads other formats too; this test keeps them out.
    if (!StartsWith(bytes, kPng) && !StartsWith(bytes, kJpeg)) {
        error = "the answer is not a PNG or JPEG picture";
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
        error = "the picture's header cannot be read: " + DecoderReason();
        return std::nullopt;
    }
    // The limit is inclusive: with maxSide 4096, a side of 4096 passes and 4097 fails.
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the limit of " + std::to_string(maxSide) + " either way";
        return std::nullopt;
    }
    // The final 4 forces RGBA output, while `channels` receives the file's own count. The size
    // below therefore multiplies by 4: a 2 x 3 picture takes 24 bytes.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        error = "the picture cannot be decoded: " + DecoderReason();
        return std::nullopt;
    }
    // The decoder gives the top row first, as a Picture keeps them.
    const std::size_t bytesTotal = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels.get(), pixels.get() + bytesTotal);
    return picture;
}

}  // namespace engine
