/*
 * Encodes equally sized canvases as an endlessly looping GIF with one fixed palette. Each frame's
 * pixels become palette indices through IndexOf, and Compress turns these into LZW codes that
 * BitWriter packs into length-prefixed blocks. IndexOf and the palette loop in EncodeGif must
 * number colours the same way.
 */
#include "gif_writer.hpp"

#include <stdexcept>
#include <unordered_map>

namespace bake {

namespace {
// 6 * 7 * 6 is 252 colours; the product must stay within 256 for an index to fit a byte.
constexpr int REDS = 6, GREENS = 7, BLUES = 6;  // the eye tells greens apart best
constexpr int MIN_CODE_SIZE = 8;
constexpr int CLEAR_CODE = 1 << MIN_CODE_SIZE;
constexpr int END_CODE = CLEAR_CODE + 1;
constexpr int LAST_CODE = 4095;  // codes are at most 12 bits
constexpr int BLOCK = 255;       // bytes in a data sub-block

// Low byte first: 512 is written as 0x00, 0x02. Only the low 16 bits are kept.
void Word(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xff));
    out.push_back(uint8_t((value >> 8) & 0xff));
}

uint8_t Level(float channel, int levels) {
    // Adding 0.5 rounds to the nearest level: with 6 levels, 0.5 becomes 3. The clamp below
    // catches channels outside 0 to 1.
    const int level = int(channel * float(levels - 1) + 0.5f);
    return uint8_t(level < 0 ? 0 : level >= levels ? levels - 1 : level);
}

/// The palette index of a straight colour over white.
uint8_t IndexOf(uint32_t pixel) {
    const Rgba c = Unpack(pixel);
    // A fully clear pixel comes out as 1 in every channel, so its index is (5 * 7 + 6) * 6 + 5 =
    // 251, the palette's white.
    const auto over = [&](float v) { return v * c.a + (1 - c.a); };
    return uint8_t((Level(over(c.r), REDS) * GREENS + Level(over(c.g), GREENS)) * BLUES + Level(over(c.b), BLUES));
}

// Packs codes of varying width into bytes, lowest bits first. Finish must come last, or the final
// bits and the open block are lost.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}
    void Put(int code, int size) {
        // At most 7 bits are left over from before, so a 12-bit code always fits in the 32.
        bits_ |= uint32_t(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            Byte(uint8_t(bits_ & 0xff));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish() {
        if (count_ > 0) Byte(uint8_t(bits_ & 0xff));
        // An empty block would write a length of zero, which is the end mark itself.
        if (!block_.empty()) Flush();
        out_.push_back(0);  // no more sub-blocks
    }

private:
    void Byte(uint8_t b) {
        block_.push_back(b);
        if (block_.size() == BLOCK) Flush();
    }
    void Flush() {
        out_.push_back(uint8_t(block_.size()));
        out_.insert(out_.end(), block_.begin(), block_.end());
        block_.clear();
    }
    std::vector<uint8_t>& out_;
    std::vector<uint8_t> block_;
    uint32_t bits_ = 0;
    int count_ = 0;
};

// Grows the longest run already in the table and writes its code when the next index breaks it.
// The indices 5, 5, 5 give clear, 5, 258, end: the first break stores the pair (5, 5) as 258,
// which then matches the rest.
void Compress(const std::vector<uint8_t>& indices, std::vector<uint8_t>& out) {
    out.push_back(MIN_CODE_SIZE);
    BitWriter bits(out);
    std::unordered_map<uint32_t, int> codes;  // (prefix code << 8 | next index) -> code
    int codeSize = MIN_CODE_SIZE + 1;
    int maxCode = END_CODE;
    bits.Put(CLEAR_CODE, codeSize);
    int current = indices.empty() ? -1 : indices[0];
    for (size_t i = 1; i < indices.size(); ++i) {
        const uint32_t key = (uint32_t(current) << 8) | indices[i];
        if (const auto found = codes.find(key); found != codes.end()) {
            current = found->second;
            continue;
        }
        bits.Put(current, codeSize);
        codes[key] = ++maxCode;
        // A decoder adds each entry one code later than this side, so the width grows when 512 is
        // assigned, not at 511.
        if (maxCode >= (1 << codeSize)) ++codeSize;
        if (maxCode == LAST_CODE) {
            // The clear code still goes out at the old width, because the decoder resets only
            // after reading it.
            bits.Put(CLEAR_CODE, codeSize);
            codes.clear();
            codeSize = MIN_CODE_SIZE + 1;
            maxCode = END_CODE;
        }
        current = indices[i];
    }
    if (current >= 0) bits.Put(current, codeSize);
    bits.Put(END_CODE, codeSize);
    bits.Finish();
}
}  // namespace

std::vector<uint8_t> EncodeGif(const std::vector<Canvas>& frames, int centiseconds) {
    if (frames.empty()) throw std::invalid_argument("a GIF needs a frame");
    const int width = frames[0].Width(), height = frames[0].Height();
    std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a'};
    Word(out, width);
    Word(out, height);
    out.insert(out.end(), {0xF7, 0, 0});  // a global table of 256 colours
    for (int i = 0; i < 256; ++i) {
        // Undoes IndexOf: 251 gives r 5, g 6, b 5, which is white. Entries 252 to 255 give r 6 and
        // are filled with black.
        const int r = i / (GREENS * BLUES), g = (i / BLUES) % GREENS, b = i % BLUES;
        const bool used = r < REDS;
        out.push_back(used ? uint8_t(r * 255 / (REDS - 1)) : 0);
        out.push_back(used ? uint8_t(g * 255 / (GREENS - 1)) : 0);
        out.push_back(used ? uint8_t(b * 255 / (BLUES - 1)) : 0);
    }
    // Loop for ever.
    out.insert(out.end(),
               {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01, 0, 0, 0});
    for (const Canvas& frame : frames) {
        if (frame.Width() != width || frame.Height() != height)
            throw std::invalid_argument("GIF frames differ in size");
        // The zero flags mean no transparent colour, which is why IndexOf blends over white.
        out.insert(out.end(), {0x21, 0xF9, 0x04, 0x00});
        Word(out, centiseconds);
        out.insert(out.end(), {0, 0});
        out.push_back(0x2C);
        Word(out, 0);
        Word(out, 0);
        Word(out, width);
        Word(out, height);
        out.push_back(0);
        std::vector<uint8_t> indices(size_t(width) * size_t(height));
        const uint32_t* pixels = frame.Pixels();
        for (size_t p = 0; p < indices.size(); ++p) indices[p] = IndexOf(pixels[p]);
        Compress(indices, out);
    }
    out.push_back(0x3B);
    return out;
}

}  // namespace bake
