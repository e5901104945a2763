#include "platform/freetype/CFreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <string>

#include "platform/FileSystem.h"

namespace {

constexpr FT_UShort kEnglishUnitedStates = 0x0409;

// UTF-16 big-endian text of a name record.
CString DecodeUtf16BigEndian(const FT_SfntName& name) {
  CString text;
  // Two bytes make one unit, high byte first: 0x00 0x41 gives U+0041. An odd last byte is dropped.
  for (FT_UInt i = 0; i + 1 < name.string_len; i += 2) {
    text.AppendChar(static_cast<char16_t>((name.string[i] << 8) | name.string[i + 1]));
  }
  return text;
}

bool IsWindowsFamilyRecord(const FT_SfntName& name) {
  return name.name_id == TT_NAME_ID_FONT_FAMILY && name.platform_id == TT_PLATFORM_MICROSOFT &&
         (name.encoding_id == TT_MS_ID_UNICODE_CS || name.encoding_id == TT_MS_ID_SYMBOL_CS);
}

// The Windows family name record, in US English where the font has several languages.
CString WindowsFamilyName(FT_Face face) {
  CString found;
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || !IsWindowsFamilyRecord(name)) continue;
    const CString text = DecodeUtf16BigEndian(name);
    if (text.IsEmpty()) continue;
    if (name.language_id == kEnglishUnitedStates) return text;
    // The first usable name in another language serves if no US English one follows.
    if (found.IsEmpty()) found = text;
  }
  return found;
}

CString FaceFamilyName(FT_Face face) {
  if (face->family_name == nullptr) return {};
  CString text;
  if (CString::TryFromUtf8(face->family_name, text)) return text;
  // Not UTF-8: the bytes are Latin-1.
  text.Empty();
  // Without the unsigned cast a byte such as 0xE9 could be negative and widen to 0xFFE9 instead of
  // U+00E9.
  for (const char* byte = face->family_name; *byte != '\0'; ++byte) text.AppendChar(static_cast<unsigned char>(*byte));
  return text;
}

// Collects the contours FreeType walks, in font units with y up, as typed path points.
class OutlineCollector {
 public:
  OutlineCollector(double scale, double originX, double baselineY)
      : scale_(scale), originX_(originX), baselineY_(baselineY) {}

  void MoveTo(const FT_Vector& to) {
    // FreeType announces no end of a contour, so the next move, or Finish for the last one, closes
    // the contour before it.
    CloseFigure();
    figureStart_ = outline_.points.size();
    Add(to, PathPointTypeStart);
    last_ = to;
  }
  void LineTo(const FT_Vector& to) {
    Add(to, PathPointTypeLine);
    lastWasLine_ = true;
    last_ = to;
  }
  // A quadratic segment raised to the cubic one that draws the same curve.
  void ConicTo(const FT_Vector& control, const FT_Vector& to) {
    // From (0,0) with control (3,3) to (6,0) the cubic controls are (2,2) and (4,2), each two
    // thirds of the way from an end to the control.
    const double x0 = last_.x, y0 = last_.y;
    AddRaw(x0 + 2.0 / 3.0 * (control.x - x0), y0 + 2.0 / 3.0 * (control.y - y0), PathPointTypeBezier);
    AddRaw(to.x + 2.0 / 3.0 * (control.x - to.x), to.y + 2.0 / 3.0 * (control.y - to.y), PathPointTypeBezier);
    Add(to, PathPointTypeBezier);
    lastWasLine_ = false;
    last_ = to;
  }
  void CubicTo(const FT_Vector& control1, const FT_Vector& control2, const FT_Vector& to) {
    Add(control1, PathPointTypeBezier);
    Add(control2, PathPointTypeBezier);
    Add(to, PathPointTypeBezier);
    lastWasLine_ = false;
    last_ = to;
  }

  GlyphOutline Finish() {
    CloseFigure();
    return std::move(outline_);
  }

 private:
  void Add(const FT_Vector& point, BYTE type) { AddRaw(point.x, point.y, type); }
  void AddRaw(double x, double y, BYTE type) { outline_.Add(originX_ + x * scale_, baselineY_ - y * scale_, type); }

  // A figure closes at its last point; a closing line back to the start is left implicit, as
  // the path of a closed figure needs no such line.
  void CloseFigure() {
    if (figureStart_ == kNoFigure) return;
    std::vector<GlyphOutlinePoint>& points = outline_.points;
    // A square that arrives as a start and four lines loses the fourth, which repeats the start.
    // After a curve the repeated point stays, because a Bezier segment needs all three of its
    // points.
    if (lastWasLine_ && points.size() - figureStart_ > 1 && points.back() == points[figureStart_]) {
      points.pop_back();
      outline_.types.pop_back();
    }
    if (points.size() - figureStart_ == 1) {
      // A lone start point draws nothing.
      points.pop_back();
      outline_.types.pop_back();
    } else {
      outline_.types.back() |= PathPointTypeCloseSubpath;
    }
    figureStart_ = kNoFigure;
    lastWasLine_ = false;
  }

  static constexpr std::size_t kNoFigure = static_cast<std::size_t>(-1);
  double scale_;
  double originX_;
  double baselineY_;
  GlyphOutline outline_;
  std::size_t figureStart_ = kNoFigure;
  bool lastWasLine_ = false;
  // The current point in unscaled font units, from which ConicTo works out its first control.
  FT_Vector last_{0, 0};
};

OutlineCollector& CollectorOf(void* user) { return *static_cast<OutlineCollector*>(user); }

// The last two zeros are FreeType's shift and delta, which leave the coordinates unchanged. Each
// function returns 0 because any other value stops the walk.
const FT_Outline_Funcs kCollectorFunctions = {
    [](const FT_Vector* to, void* user) {
      CollectorOf(user).MoveTo(*to);
      return 0;
    },
    [](const FT_Vector* to, void* user) {
      CollectorOf(user).LineTo(*to);
      return 0;
    },
    [](const FT_Vector* control, const FT_Vector* to, void* user) {
      CollectorOf(user).ConicTo(*control, *to);
      return 0;
    },
    [](const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* user) {
      CollectorOf(user).CubicTo(*control1, *control2, *to);
      return 0;
    },
    0,
    0,
};

}  // namespace

struct CFreeTypeFont::Handles {
  // The whole file, which the face reads from for as long as it is open.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  ~Handles() {
    // The face goes first, as releasing the library also frees its faces.
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

CFreeTypeFont::CFreeTypeFont(const CString& fontFile) : handles_(std::make_unique<Handles>()) {
  // Read whole with one sized read, as every other input is: a pipe or a device is no font,
  // and FreeType opening one by its name would wait for a writer for ever.
  if (fontFile.IsEmpty() || !ReadFileBytes(fontFile, handles_->bytes)) return;
  if (FT_Init_FreeType(&handles_->library) != 0) {
    handles_->library = nullptr;
    return;
  }
  const auto* bytes = reinterpret_cast<const FT_Byte*>(handles_->bytes.data());
  if (FT_New_Memory_Face(handles_->library, bytes, static_cast<FT_Long>(handles_->bytes.size()), 0, &handles_->face) !=
      0) {
    handles_->face = nullptr;
  }
}

// Defined here, where Handles is complete, as unique_ptr needs in order to delete it.
CFreeTypeFont::~CFreeTypeFont() = default;

bool CFreeTypeFont::IsOpen() const { return handles_->face != nullptr; }

CString CFreeTypeFont::GetFamilyName() const {
  if (!IsOpen()) return {};
  const CString windowsName = WindowsFamilyName(handles_->face);
  return windowsName.IsEmpty() ? FaceFamilyName(handles_->face) : windowsName;
}

bool CFreeTypeFont::HasCharacter(char32_t code) const {
  return IsOpen() && FT_Get_Char_Index(handles_->face, code) != 0;
}

GlyphOutline CFreeTypeFont::GetCharacterOutline(char32_t code, int emSize, const GlyphLayoutBox& box) const {
  if (!IsOpen() || emSize <= 0) return {};
  FT_Face face = handles_->face;
  const FT_UInt glyphIndex = FT_Get_Char_Index(face, code);
  // Index 0 is the missing glyph, and a zero units_per_EM would make the scale below a division by
  // zero.
  if (glyphIndex == 0 || face->units_per_EM == 0) return {};
  // Unscaled and unhinted: the outline keeps the designer's shapes, scaled here exactly.
  if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

  const double scale = static_cast<double>(emSize) / face->units_per_EM;
  const double advance = face->glyph->metrics.horiAdvance * scale;
  const double ascent = face->ascender * scale;
  const double lineHeight = (face->ascender - face->descender) * scale;
  // With 1000 units per em and emSize 500 the scale is 0.5. Ascender 800 and descender -200 then
  // give an ascent of 400 and a line height of 500, so a box 600 high has its baseline at 50 + 400
  // = 450.
  OutlineCollector collector(scale, (box.width - advance) * 0.5, (box.height - lineHeight) * 0.5 + ascent);
  if (FT_Outline_Decompose(&face->glyph->outline, &kCollectorFunctions, &collector) != 0) return {};
  return collector.Finish();
}
