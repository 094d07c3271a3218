// fontgen: writes the unit's seven bitmap fonts, display/fonts/font<size>.cpp, from DejaVu Sans.
//
// Regenerate them from the top of the source tree (needs the Debian packages libfreetype-dev and
// fonts-dejavu-core besides the project's own):
//   cmake -S . -B build-tools -G Ninja -DVEXLOR_BUILD_TOOLS=ON -DVEXLOR_BUILD_TESTS=OFF && cmake --build build-tools --target regenerate_fonts
//
// Every font has a fixed height, code range and a handful of fixed glyph widths (space, digits,
// "A", "M", "W", the narrowest and the widest glyph) that the screens are laid out by; "@" is made
// the widest glyph of every font. The outlines are scaled horizontally so that the digits keep
// their natural spacing at their fixed width, and vertically by the font's emHeight, chosen by eye
// so that the letters fill the rows, accented capitals fit and the stems come out even. They are
// rendered in monochrome with the font's own hinting, which keeps every stem at least a pixel wide.
//
// A glyph of fixed width wider than its natural advance is rendered from an outline scaled wider
// by the ratio; any other glyph takes its natural advance, bounded by the narrowest and widest
// width. Ink still too wide for its cell is rendered from a narrower outline until it fits. The ink
// keeps its natural side bearings, shifted by half of what the cell gains or loses. The baseline is
// the same for every glyph of a font; see FontMaker::Baseline.
//
// Codes 1 to 27 of the two 256-glyph fonts are drawn here, each exactly one cell wide:
//    1 ─    2 │    3 ┌    4 ┐    5 └    6 ┘    7 ├    8 ┤   11 ┬   12 ┴   14 ┼
//   15 ▲   16 ▼   17 ►   18 ◄   (small filled triangles)
//   19 █   20 ▀   21 ▄   (full, upper-half and lower-half blocks)
//   22 ↕   23 ↔   24 ↑   25 ↓   26 →   27 ←
// Codes 128 to 255 are the Windows-1252 characters. Codes 0, 9, 10, 13, 28 to 31 and 127, and the
// five codes that Windows-1252 leaves undefined (129, 141, 143, 144, 157) are blank glyphs as wide
// as the space, as is the no-break space 160.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr const char* SourceFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FontSpec {
    int size;  // the size argument that selects the font; names the file and the arrays
    int first, last;
    int unusedByte;  // header byte 6, which the drawing ignores
    int height;      // rows per glyph
    int space, digit, one, capitalA, capitalM, capitalW, narrowest, widest;
    int cell;         // width of the line-drawing pieces; 0 in the fonts of codes 32..127 only
    double emHeight;  // vertical scale of the outlines in pixels per em
};

constexpr FontSpec Fonts[] = {
    // size first last unused height space digit "1" "A" "M" "W" narrowest widest cell emHeight
    {6, 32, 127, 44, 14, 3, 6, 6, 8, 10, 10, 3, 11, 0, 12.0},
    {8, 0, 255, 0, 16, 4, 8, 7, 9, 11, 13, 3, 14, 10, 14.0},
    {9, 32, 127, 62, 19, 4, 9, 9, 11, 13, 15, 4, 16, 0, 16.0},
    {10, 0, 255, 0, 21, 5, 11, 11, 13, 17, 17, 4, 21, 14, 17.5},
    {12, 32, 127, 67, 24, 6, 12, 12, 15, 17, 21, 5, 21, 0, 22.0},
    {16, 32, 127, 64, 33, 8, 16, 16, 19, 25, 27, 7, 27, 0, 30.0},
    {20, 32, 127, 68, 41, 10, 19, 19, 23, 29, 33, 8, 34, 0, 37.0},
};

// One glyph's pixels, row-major, 1 for ink.
struct Glyph {
    int width;
    int height;
    std::vector<std::uint8_t> pixels;

    Glyph(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w * h), 0) {}
    void Set(int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<std::size_t>(x + width * y)] = 1;
    }
    bool At(int x, int y) const { return pixels[static_cast<std::size_t>(x + width * y)] != 0; }
};

// A character's monochrome rendering, placed relative to the pen on the baseline (top upwards).
struct Rendering {
    int left, top, width, rows;
    std::vector<std::uint8_t> ink;  // width × rows, 1 for ink
    double advance;                 // unhinted advance in pixels
    bool At(int x, int y) const { return ink[static_cast<std::size_t>(x + width * y)] != 0; }
};

class Outlines {
public:
    explicit Outlines(const char* path) {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType did not start");
        if (FT_New_Face(library_, path, 0, &face_) != 0)
            throw std::runtime_error(std::string("cannot open the font ") + path);
    }
    ~Outlines() {
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    Outlines(const Outlines&) = delete;
    Outlines& operator=(const Outlines&) = delete;

    bool Has(char32_t c) const { return FT_Get_Char_Index(face_, c) != 0; }

    double AdvanceEm(char32_t c) const {
        Load(c, 0, 64.0, 64.0);
        return face_->glyph->linearHoriAdvance / 65536.0 / 64.0;
    }

    Rendering Render(char32_t c, double emWidth, double emHeight) const {
        Load(c, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO, emWidth, emHeight);
        const FT_GlyphSlot slot = face_->glyph;
        if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_MONO && slot->bitmap.rows != 0)
            throw std::runtime_error("FreeType gave no monochrome bitmap");
        const FT_Bitmap& bitmap = slot->bitmap;

        Rendering r{slot->bitmap_left,
                    slot->bitmap_top,
                    static_cast<int>(bitmap.width),
                    static_cast<int>(bitmap.rows),
                    std::vector<std::uint8_t>(static_cast<std::size_t>(bitmap.width) * bitmap.rows, 0),
                    slot->linearHoriAdvance / 65536.0};
        for (int y = 0; y < r.rows; ++y) {
            const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            for (int x = 0; x < r.width; ++x)
                r.ink[static_cast<std::size_t>(x + r.width * y)] = (row[x / 8] >> (7 - x % 8)) & 1;
        }
        return Cropped(r);
    }

private:
    // Drops blank columns and rows at the edges, so that width and rows measure the ink alone.
    static Rendering Cropped(const Rendering& r) {
        int x0 = r.width, x1 = -1, y0 = r.rows, y1 = -1;
        for (int y = 0; y < r.rows; ++y)
            for (int x = 0; x < r.width; ++x)
                if (r.At(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (x1 < 0) return {0, 0, 0, 0, {}, r.advance};
        Rendering c{r.left + x0, r.top - y0, x1 - x0 + 1, y1 - y0 + 1, {}, r.advance};
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c.ink.push_back(r.At(x, y) ? 1 : 0);
        return c;
    }

    void Load(char32_t c, FT_Int32 flags, double emWidth, double emHeight) const {
        if (FT_Set_Char_Size(face_, std::lround(emWidth * 64), std::lround(emHeight * 64), 72, 72) != 0 ||
            FT_Load_Char(face_, c, flags) != 0)
            throw std::runtime_error("FreeType cannot render U+" + std::to_string(static_cast<unsigned>(c)));
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

// The Unicode character of a Windows-1252 code, or nothing where the code page leaves it undefined.
class Windows1252 {
public:
    Windows1252() : converter_(iconv_open("UTF-32LE", "WINDOWS-1252")) {
        if (converter_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no WINDOWS-1252");
    }
    ~Windows1252() { iconv_close(converter_); }
    Windows1252(const Windows1252&) = delete;
    Windows1252& operator=(const Windows1252&) = delete;

    std::optional<char32_t> ToUnicode(int code) const {
        char in = static_cast<char>(code);
        unsigned char out[4] = {};
        char* inPtr = &in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        iconv(converter_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(converter_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            if (errno == EILSEQ) return std::nullopt;
            throw std::runtime_error("iconv failed on code " + std::to_string(code));
        }
        return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
    }

private:
    iconv_t converter_;
};

// ---- Line-drawing pieces and arrows --------------------------------------------------------------

enum Arm : unsigned { Left = 1, Right = 2, Up = 4, Down = 8 };

struct Piece {
    int code;
    const char* name;
};

constexpr Piece Pieces[] = {
    {1, "line across"},         {2, "line down"},          {3, "corner down and right"},
    {4, "corner down and left"}, {5, "corner up and right"}, {6, "corner up and left"},
    {7, "tee right"},           {8, "tee left"},           {11, "tee down"},
    {12, "tee up"},             {14, "cross"},             {15, "triangle up"},
    {16, "triangle down"},      {17, "triangle right"},    {18, "triangle left"},
    {19, "full block"},         {20, "upper half block"},  {21, "lower half block"},
    {22, "arrow up and down"},  {23, "arrow left and right"}, {24, "arrow up"},
    {25, "arrow down"},         {26, "arrow right"},       {27, "arrow left"},
};

const Piece* FindPiece(int code) {
    for (const Piece& p : Pieces)
        if (p.code == code) return &p;
    return nullptr;
}

// Draws in a cell with strokes as heavy as the letters' stems, centred on the cell.
class PiecePainter {
public:
    PiecePainter(int cell, int height)
        : glyph_(cell, height),
          stroke_(height >= 20 ? 2 : 1),
          x_((cell - stroke_ + 1) / 2),
          y_((height - stroke_ + 1) / 2),
          head_(cell * 2 / 5) {}

    Glyph Paint(int code) {
        const int w = glyph_.width;
        const int h = glyph_.height;
        switch (code) {
            case 1: Arms(Left | Right); break;
            case 2: Arms(Up | Down); break;
            case 3: Arms(Down | Right); break;
            case 4: Arms(Down | Left); break;
            case 5: Arms(Up | Right); break;
            case 6: Arms(Up | Left); break;
            case 7: Arms(Up | Down | Right); break;
            case 8: Arms(Up | Down | Left); break;
            case 11: Arms(Left | Right | Down); break;
            case 12: Arms(Left | Right | Up); break;
            case 14: Arms(Left | Right | Up | Down); break;
            case 15: HeadUp(y_ - head_ / 2); break;
            case 16: HeadDown(y_ + stroke_ - 1 + head_ / 2); break;
            case 17: HeadRight(x_ + stroke_ - 1 + head_ / 2); break;
            case 18: HeadLeft(x_ - head_ / 2); break;
            case 19: Box(0, w - 1, 0, h - 1); break;
            case 20: Box(0, w - 1, 0, h / 2 - 1); break;
            case 21: Box(0, w - 1, h / 2, h - 1); break;
            case 22: ShaftDown(), HeadUp(ShaftTop()), HeadDown(ShaftBottom()); break;
            case 23: ShaftAcross(), HeadLeft(0), HeadRight(w - 1); break;
            case 24: ShaftDown(), HeadUp(ShaftTop()); break;
            case 25: ShaftDown(), HeadDown(ShaftBottom()); break;
            case 26: ShaftAcross(), HeadRight(w - 1); break;
            case 27: ShaftAcross(), HeadLeft(0); break;
            default: throw std::logic_error("no line-drawing piece " + std::to_string(code));
        }
        return glyph_;
    }

private:
    void Box(int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) glyph_.Set(x, y);
    }
    void Arms(unsigned arms) {
        const int right = x_ + stroke_ - 1;
        const int bottom = y_ + stroke_ - 1;
        if (arms & Left) Box(0, right, y_, bottom);
        if (arms & Right) Box(x_, glyph_.width - 1, y_, bottom);
        if (arms & Up) Box(x_, right, 0, bottom);
        if (arms & Down) Box(x_, right, y_, glyph_.height - 1);
    }
    // The vertical arrows are as long as the horizontal ones, which span the cell.
    int ShaftTop() const { return y_ - (glyph_.width - stroke_) / 2; }
    int ShaftBottom() const { return ShaftTop() + glyph_.width - 1; }
    void ShaftDown() { Box(x_, x_ + stroke_ - 1, ShaftTop(), ShaftBottom()); }
    void ShaftAcross() { Box(0, glyph_.width - 1, y_, y_ + stroke_ - 1); }
    // Arrow heads and triangles: a row or column per step back from the tip, one pixel longer at both ends.
    void HeadUp(int tip) {
        for (int k = 0; k < head_; ++k) Box(x_ - k, x_ + stroke_ - 1 + k, tip + k, tip + k);
    }
    void HeadDown(int tip) {
        for (int k = 0; k < head_; ++k) Box(x_ - k, x_ + stroke_ - 1 + k, tip - k, tip - k);
    }
    void HeadRight(int tip) {
        for (int k = 0; k < head_; ++k) Box(tip - k, tip - k, y_ - k, y_ + stroke_ - 1 + k);
    }
    void HeadLeft(int tip) {
        for (int k = 0; k < head_; ++k) Box(tip + k, tip + k, y_ - k, y_ + stroke_ - 1 + k);
    }

    Glyph glyph_;
    int stroke_;
    int x_, y_;  // left column and top row of the centre strokes
    int head_;   // rows of an arrow head
};

// ---- Glyphs from the outlines ----------------------------------------------------------------------

// The widths the screens rely on; 0 where the outline decides.
int FixedWidth(const FontSpec& font, int code) {
    if (code == ' ' || code == 0xA0) return font.space;
    if (code == '1') return font.one;
    if (code >= '0' && code <= '9') return font.digit;
    if (code == 'A') return font.capitalA;
    if (code == 'M') return font.capitalM;
    if (code == 'W') return font.capitalW;
    if (code == '@') return font.widest;
    return 0;
}

std::string Name(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool IsBlank(const FontSpec& font, int code) {
    return code == 0 || code == 9 || code == 10 || code == 13 || (code >= 28 && code <= 31) || code == 127 ||
           code == 0xA0 || (font.cell == 0 && code < 32);
}

class FontMaker {
public:
    FontMaker(const Outlines& outlines, const Windows1252& codePage, const FontSpec& font)
        : outlines_(outlines),
          codePage_(codePage),
          font_(font),
          emWidth_((font.digit + 1) / outlines.AdvanceEm(U'0')),
          baseline_(Baseline()) {}

    std::vector<Glyph> Make() const {
        std::vector<Glyph> glyphs;
        for (int code = font_.first; code <= font_.last; ++code) glyphs.push_back(MakeGlyph(code));
        return glyphs;
    }

    int RowsAboveBaseline() const { return baseline_; }

private:
    std::optional<char32_t> Character(int code) const {
        if (IsBlank(font_, code) || FindPiece(code) != nullptr) return std::nullopt;
        return codePage_.ToUnicode(code);
    }

    Glyph MakeGlyph(int code) const {
        if (font_.cell != 0 && FindPiece(code) != nullptr) return PiecePainter(font_.cell, font_.height).Paint(code);
        const std::optional<char32_t> c = Character(code);
        if (!c) return Glyph(font_.space, font_.height);
        if (!outlines_.Has(*c)) throw std::runtime_error("the source font lacks " + Name(*c));
        return FitOutline(*c, FixedWidth(font_, code));
    }

    Glyph FitOutline(char32_t c, int fixed) const {
        const Rendering natural = outlines_.Render(c, emWidth_, font_.emHeight);
        const int naturalWidth = static_cast<int>(std::lround(natural.advance)) - 1;
        const int width = fixed != 0 ? fixed : std::clamp(naturalWidth, font_.narrowest, font_.widest);

        Rendering r = fixed != 0 ? Widened(c, natural, (width + 1) / natural.advance) : natural;
        // Ink too wide for its cell: a narrower outline, hinted anew so that no stem gets lost.
        for (double scale = 0.97; r.width > width && scale > 0.5; scale *= 0.97)
            r = outlines_.Render(c, emWidth_ * scale, font_.emHeight);
        if (r.width > width) throw std::runtime_error(Name(c) + " does not fit its width");

        const int shift = static_cast<int>(std::lround((width + 1 - r.advance) / 2));
        const int x0 = std::clamp(r.left + shift, 0, width - r.width);
        const int y0 = baseline_ - r.top;
        if (y0 < 0 || y0 + r.rows > font_.height) throw std::runtime_error(Name(c) + " does not fit the rows");
        Glyph glyph(width, font_.height);
        for (int y = 0; y < r.rows; ++y)
            for (int x = 0; x < r.width; ++x)
                if (r.At(x, y)) glyph.Set(x0 + x, y0 + y);
        return glyph;
    }

    // A fixed width above the natural advance: the outline scaled wider, up to the ratio, and
    // hinted at that scale. Hinting may then round the stems up a pixel, which makes the glyph
    // look bold beside the others; the widest scale whose ink grows no more than the scale itself
    // is taken, and the rest of the cell stays blank.
    Rendering Widened(char32_t c, const Rendering& natural, double ratio) const {
        const auto inkOf = [](const Rendering& r) { return std::count(r.ink.begin(), r.ink.end(), 1); };
        for (double scale = ratio; scale > 1.0; scale -= 0.01) {
            Rendering r = outlines_.Render(c, emWidth_ * scale, font_.emHeight);
            if (inkOf(r) <= inkOf(natural) * scale + 1) return r;
        }
        return natural;
    }

    // Rows above the baseline: the spare rows above the tallest and below the deepest printable
    // ASCII glyph are shared evenly, or go above where the accented capitals need them.
    int Baseline() const {
        int top = 0;
        int bottom = 0;
        for (char32_t c = U'!'; c <= U'~'; ++c) {
            const Rendering r = outlines_.Render(c, emWidth_, font_.emHeight);
            top = std::max(top, r.top);
            bottom = std::max(bottom, r.rows - r.top);
        }
        const int spare = font_.height - top - bottom;
        if (spare < 0) throw std::runtime_error("font " + std::to_string(font_.size) + " is too tall for its rows");
        int accentTop = top;
        for (int code = 128; code <= font_.last; ++code)
            if (const std::optional<char32_t> c = Character(code))
                accentTop = std::max(accentTop, outlines_.Render(*c, emWidth_, font_.emHeight).top);
        const int above = std::max((spare + 1) / 2, std::min(spare, accentTop - top));
        return above + top;
    }

    const Outlines& outlines_;
    const Windows1252& codePage_;
    const FontSpec& font_;
    double emWidth_;  // horizontal scale of the outlines in pixels per em
    int baseline_;    // rows above the baseline
};

// ---- Checks against the fixed widths --------------------------------------------------------------

void Check(bool ok, const FontSpec& font, const std::string& what) {
    if (!ok) throw std::runtime_error("font " + std::to_string(font.size) + ": " + what);
}

void CheckWidths(const FontSpec& font, const std::vector<Glyph>& glyphs) {
    int narrowest = 1000;
    int widest = 0;
    for (int code = font.first; code <= font.last; ++code) {
        const Glyph& g = glyphs[static_cast<std::size_t>(code - font.first)];
        Check(g.height == font.height, font, "glyph " + std::to_string(code) + " has the wrong height");
        if (const int fixed = FixedWidth(font, code); fixed != 0)
            Check(g.width == fixed, font, "glyph " + std::to_string(code) + " is not of its fixed width");
        if (font.cell != 0 && FindPiece(code) != nullptr)
            Check(g.width == font.cell, font, "piece " + std::to_string(code) + " is not a cell wide");
        narrowest = std::min(narrowest, g.width);
        widest = std::max(widest, g.width);
    }
    Check(narrowest == font.narrowest, font, "narrowest glyph is " + std::to_string(narrowest));
    Check(widest == font.widest, font, "widest glyph is " + std::to_string(widest));
}

// ---- The font block and its source file ------------------------------------------------------------

int BytesPerRow(const Glyph& g) { return (g.width + 7) / 8; }

std::vector<std::uint8_t> GlyphBytes(const Glyph& g) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < g.height; ++y)
        for (int k = 0; k < BytesPerRow(g); ++k) {
            std::uint8_t byte = 0;
            for (int b = 0; b < 8; ++b)
                if (8 * k + b < g.width && g.At(8 * k + b, y)) byte |= static_cast<std::uint8_t>(0x80u >> b);
            bytes.push_back(byte);
        }
    return bytes;
}

std::string Hex(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

std::string Describe(const FontSpec& font, int code, const Windows1252& codePage) {
    std::string text = Hex(static_cast<unsigned>(code));
    if (const Piece* piece = font.cell != 0 ? FindPiece(code) : nullptr) return text + " " + piece->name;
    if (IsBlank(font, code)) return text + " blank";
    if (code > 32 && code < 127) return text + " '" + static_cast<char>(code) + "'";
    if (const std::optional<char32_t> c = codePage.ToUnicode(code)) return text + " " + Name(*c);
    return text + " undefined";
}

std::string SourceText(const FontSpec& font, const std::vector<Glyph>& glyphs, const Windows1252& codePage,
                       std::size_t& blockSize) {
    const std::string name = "Font" + std::to_string(font.size);
    std::ostringstream out;
    out << "// Generated by tools/fontgen from DejaVu Sans. Do not edit: change the generator and run it again.\n"
        << "// Font of size " << font.size << ": codes " << font.first << ".." << font.last << ", " << font.height
        << " rows per glyph.\n"
        << "#include \"display/fonts/fonts.h\"\n\n"
        << "const std::uint8_t " << name << "[] = {\n"
        << "    // 0, first code, last code, unused byte, height\n   ";
    const unsigned header[8] = {0,
                                0,
                                static_cast<unsigned>(font.first & 0xFF),
                                static_cast<unsigned>(font.first >> 8),
                                static_cast<unsigned>(font.last & 0xFF),
                                static_cast<unsigned>(font.last >> 8),
                                static_cast<unsigned>(font.unusedByte),
                                static_cast<unsigned>(font.height)};
    for (unsigned byte : header) out << " " << Hex(byte) << ",";
    out << "\n    // glyph records: offset bits 16..23, width, offset bits 0..7, offset bits 8..15\n";

    std::size_t offset = 8 + 4 * glyphs.size();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        out << "    " << Hex((offset >> 16) & 0xFF) << ", " << Hex(static_cast<unsigned>(glyphs[i].width)) << ", "
            << Hex(offset & 0xFF) << ", " << Hex((offset >> 8) & 0xFF) << ",  // "
            << Describe(font, font.first + static_cast<int>(i), codePage) << "\n";
        offset += GlyphBytes(glyphs[i]).size();
    }
    if (offset > 0xFFFFFF) throw std::runtime_error(name + " is too large for 24-bit offsets");
    blockSize = offset;

    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        out << "    // " << Describe(font, font.first + static_cast<int>(i), codePage) << ", width " << g.width
            << "\n";
        const std::vector<std::uint8_t> bytes = GlyphBytes(g);
        const int perRow = BytesPerRow(g);
        for (int y = 0; y < g.height; ++y) {
            out << "   ";
            for (int k = 0; k < perRow; ++k) out << " " << Hex(bytes[static_cast<std::size_t>(y * perRow + k)]) << ",";
            out << "  // ";
            for (int x = 0; x < g.width; ++x) out << (g.At(x, y) ? '#' : '.');
            out << "\n";
        }
    }
    out << "};\n\nconst std::size_t " << name << "Size = sizeof " << name << ";\n";
    return out.str();
}

// Writes beside the target and renames, so a failed run never leaves half a file.
void WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.close();
        if (!file) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output directory, normally display/fonts>\n", argv[0]);
        return 2;
    }
    try {
        const Outlines outlines(SourceFont);
        const Windows1252 codePage;
        for (const FontSpec& font : Fonts) {
            const FontMaker maker(outlines, codePage, font);
            const std::vector<Glyph> glyphs = maker.Make();
            CheckWidths(font, glyphs);
            std::size_t blockSize = 0;
            const std::string text = SourceText(font, glyphs, codePage, blockSize);
            const std::filesystem::path path = std::filesystem::path(argv[1]) / ("font" + std::to_string(font.size) + ".cpp");
            WriteAtomically(path, text);
            std::printf("%s: %zu glyphs, %d rows, %d above the baseline, %zu bytes\n", path.c_str(), glyphs.size(),
                        font.height, maker.RowsAboveBaseline(), blockSize);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fontgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
