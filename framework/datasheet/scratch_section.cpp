#include "framework/datasheet/scratch_section.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "framework/datasheet/xml_text.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

// A section's bytes as the reader takes their values, line by line.
std::string SectionAsReadBack(std::string_view bytes) {
  std::string out;
  size_t from = 0;
  while (from < bytes.size()) {
    size_t end = bytes.find('\n', from);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    out += LineAsReadBack(bytes.substr(from, end - from));
    from = end;
  }
  return out;
}

}  // namespace

ScratchSection::ScratchSection(std::string fileName) : fileName_(std::move(fileName)) {}

std::string ScratchSection::Path() const { return CurrentRun().g_strWorkFolder + fileName_; }

void ScratchSection::Clear() {
  bytes_.clear();
  pending_ = false;
}

bool ScratchSection::StoreText(std::string_view utf8Text) { return StoreBytes(plat::encodeCp932(utf8Text)); }

bool ScratchSection::StoreBytes(std::string bytes) {
  bytes_ = std::move(bytes);
  pending_ = true;
  return StoreAgain();
}

bool ScratchSection::StoreAgain() {
  const bool stored = StoreHeld();
  // The section as its dialog finds it: held here, else the file's bytes.
  beforeDialog_ = pending_ ? std::optional<std::string>(bytes_) : plat::readFileBytes(Path());
  return stored;
}

bool ScratchSection::StoreHeld() {
  if (!pending_) return true;
  const std::string path = Path();
  if (!plat::writeFileBytesAtomic(path, bytes_, plat::Durability::Transient)) {
    ReportFileNotWritten(path);
    return false;
  }
  Clear();
  return true;
}

bool ScratchSection::FileRewritten() {
  const std::optional<std::string> now = plat::readFileBytes(Path());
  if (now == beforeDialog_) return false;
  // A section an older writer left with blanks at the end of its values
  // reads back without them: the dialog OKed on it as it read it only
  // looked, and the section stays as it was found.
  if (now && beforeDialog_ && *now == SectionAsReadBack(*beforeDialog_) &&
      plat::writeFileBytesAtomic(Path(), *beforeDialog_, plat::Durability::Transient))
    return false;
  Clear();
  return true;
}

bool ScratchSection::Present() const { return pending_ || plat::fileExists(Path()); }

bool ScratchSection::AddTo(DataSheetWriter& writer) const {
  if (!pending_) return writer.AddScratchSection(Path());
  // The writer takes lines and ends each with CR LF; CR LF is never part of
  // a double-byte character, so the section splits there as its bytes do.
  const std::string text = plat::decodeCp932(bytes_);
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    writer.AddLine(text.substr(from, end - from));
    from = end + 2;
  }
  return true;
}

// ---- section files ------------------------------------------------------------------

SectionFiles::SectionFiles(std::vector<SectionFileSpec> specs) : specs_(std::move(specs)) {
  for (const auto& s : specs_) sections_.emplace_back(s.fileName);
  parts_.resize(specs_.size());
}

void SectionFiles::BeginSplit() {
  for (auto& s : sections_) s.Clear();
  parts_.assign(specs_.size(), Part{});
  open_ = -1;
  started_ = false;
  firstLineRead_ = false;
  firstLineDoubtful_ = false;
  dropping_ = false;
  surplus_ = 0;
}

void SectionFiles::DropSurplusBlocks(std::vector<std::string> resumeNames) {
  dropSurplus_ = true;
  resumeNames_ = std::move(resumeNames);
}

bool SectionFiles::InTurnStart(std::string_view name) const {
  if (name.empty()) return false;
  for (const SectionFileSpec& spec : specs_)
    if (spec.bounds.inTurn && spec.bounds.startName == name) return true;
  return false;
}

namespace {

bool IsStartName(const SectionBounds& b, std::string_view name) {
  if (name.empty() || b.startName.empty()) return false;
  return b.startNameContained ? name.find(b.startName) != std::string_view::npos : name == b.startName;
}

bool Named(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The element a line's name opens or closes, without its attributes.
std::string_view ElementOf(std::string_view name) { return name.substr(0, name.find(' ')); }

// The lines every sheet ends with, which no section holds: "</試験情報>",
// the comment and the closing root tag ("</...データシート情報>"). A
// section whose end line is missing (a sheet cut short) ends at them, so
// that they are read as the program's own lines and written once.
bool ClosesTheSheet(std::string_view name) {
  std::string_view element = ElementOf(name);
  if (element.ends_with('/')) element.remove_suffix(1);  // "<コメント/>"
  constexpr std::string_view kRoot = "データシート情報";
  return element == "/試験情報" || element == "コメント" || (element.starts_with('/') && element.ends_with(kRoot));
}

}  // namespace

int SectionFiles::StartingSection(std::string_view name) const {
  for (size_t i = 0; i < specs_.size(); ++i) {
    const SectionBounds& b = specs_[i].bounds;
    if (b.inTurn && parts_[i].met) continue;  // its turn is over
    if (IsStartName(b, name)) return static_cast<int>(i);
  }
  return -1;
}

// Follows where each section may start (every line passes here); true for
// a start line outside that part of the sheet.
bool SectionFiles::StrayStart(std::string_view name) {
  bool stray = false;
  for (size_t i = 0; i < specs_.size(); ++i) {
    const SectionBounds& b = specs_[i].bounds;
    if (b.startsAfter.empty()) continue;
    if (Named(b.startsAfter, name))
      parts_[i].mayStart = true;
    else if (Named(b.startsUntil, name))
      parts_[i].mayStart = false;
    if (!parts_[i].mayStart && IsStartName(b, name)) stray = true;
  }
  return stray;
}

int SectionFiles::EndingSection(std::string_view name) const {
  if (name.empty()) return -1;
  // Sections may share an end name: the open one ends first.
  if (open_ >= 0 && specs_[static_cast<size_t>(open_)].bounds.endName == name) return open_;
  for (size_t i = 0; i < specs_.size(); ++i)
    if (specs_[i].bounds.endName == name) return static_cast<int>(i);
  return -1;
}

void SectionFiles::Take(size_t i, const std::string& line) {
  Part& p = parts_[i];
  p.text += line;
  const SectionSummaryRule& rule = specs_[i].summary;
  const std::string value = LineValue(line);
  if (value.empty() && !rule.emptyValues) return;
  if (rule.maxValues > 0 && p.values >= rule.maxValues) return;
  if (rule.maxBytes >= 0) {
    const size_t bytes = rule.maxBytesOfValues ? p.valueBytes : plat::encodeCp932(p.summary).size();
    if (bytes > static_cast<size_t>(rule.maxBytes)) return;
  }
  p.summary += value + rule.separator;
  p.valueBytes += plat::encodeCp932(value).size();
  ++p.values;
}

bool SectionFiles::FeedLine(const std::string& line) {
  const std::string_view name = TextBetween(line, "<", ">");
  if (!firstLineRead_ || firstLineDoubtful_) lookAtFirstLine(line, name);
  if (StrayStart(name)) return false;
  if (!startName_.empty() && !started_) {
    if (name != startName_) return true;
    started_ = true;
  }
  if (TakeLine(line, name)) {
    dropping_ = false;
    return true;
  }
  if (!dropSurplus_) return false;
  // Not taken, so every section of the name has had its turn.
  if (InTurnStart(name)) {
    dropping_ = true;
    ++surplus_;
    return true;
  }
  if (dropping_ && !Named(resumeNames_, name) && !ClosesTheSheet(name)) return true;
  dropping_ = false;
  return false;
}

bool SectionFiles::TakeLine(const std::string& line, std::string_view name) {
  if (line == "\r\n") return true;
  const int starts = StartingSection(name);
  const int ends = EndingSection(name);
  if (ends >= 0 && ends != open_ && parts_[static_cast<size_t>(ends)].endSupplied) return true;
  if (open_ >= 0) {
    const auto i = static_cast<size_t>(open_);
    if (ends == open_) {
      open_ = -1;
      if (!specs_[i].bounds.endLineIncluded) return false;
      Take(i, line);
      return true;
    }
    if (!name.empty() && (Named(specs_[i].bounds.fallbackEndNames, ElementOf(name)) || ClosesTheSheet(name))) {
      EndUnfinished(i);
      return false;
    }
    const bool goesOn = specs_[i].bounds.openThroughStart && IsStartName(specs_[i].bounds, name);
    if (starts != open_ && (starts >= 0 || ends >= 0) && !goesOn) {
      EndUnfinished(i);  // the line is looked at below
    } else {
      Take(i, line);
      return true;
    }
  }
  if (starts < 0) return false;
  if (specs_[static_cast<size_t>(starts)].bounds.startRecognised) CountRecognisedSheetLine();
  open_ = starts;
  parts_[static_cast<size_t>(starts)].met = true;
  Take(static_cast<size_t>(starts), line);
  return true;
}

namespace {

// The blocks a section's text opens and leaves open, innermost last.
std::vector<std::string> OpenBlocks(const std::string& text) {
  std::vector<std::string> open;
  for (size_t from = 0; from < text.size();) {
    size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    const LineTag tag = LineTagOf(std::string_view(text.data() + from, end - from));
    from = end + 2;
    if (tag.kind == LineTag::Kind::Closing) {
      const auto at = std::find(open.rbegin(), open.rend(), tag.element);
      if (at != open.rend()) open.erase(std::prev(at.base()), open.end());
    } else if (tag.kind == LineTag::Kind::Opening) {
      open.emplace_back(tag.element);
    }
  }
  return open;
}

}  // namespace

void SectionFiles::EndUnfinished(size_t i) {
  open_ = -1;
  const SectionBounds& b = specs_[i].bounds;
  if (!b.endLineIncluded || !b.endName.starts_with('/')) return;
  // Only where the section opened the block its end line closes (a section
  // that ends with a closing line of a block around it stays as it is):
  // that block and the blocks within it are closed.
  const std::vector<std::string> open = OpenBlocks(parts_[i].text);
  const auto block = std::find(open.begin(), open.end(), b.endName.substr(1));
  if (block == open.end()) return;
  for (auto at = open.end(); at != block;) Take(i, "</" + *--at + ">\r\n");
  parts_[i].endSupplied = true;
}

void SectionFiles::EndSplit() {
  if (firstLineDoubtful_) NoteSheetDamage(SheetDamage::FirstLineMissing);
  open_ = -1;
  for (size_t i = 0; i < parts_.size(); ++i)
    if (parts_[i].met) sections_[i].StoreBytes(plat::encodeCp932(parts_[i].text));
}

bool SectionFiles::SplitSheet(const std::string& windowsPath, const std::function<void(const std::string&)>& other) {
  BeginSplit();
  const auto lines = ReadSheetLines(windowsPath);
  if (!lines) return false;
  for (const std::string& line : *lines)
    if (!FeedLine(line) && other) other(line);
  EndSplit();
  return true;
}

bool SectionFiles::SplitSheet(const std::string& windowsPath, ElementNameReader& reader) {
  const bool read = SplitSheet(windowsPath, [&reader](const std::string& line) { reader.FeedLine(line); });
  if (read) reader.EndOfSheet();
  return read;
}

bool SectionFiles::AddTo(DataSheetWriter& writer, size_t i) const {
  if (sections_.at(i).AddTo(writer)) return true;
  if (!specs_.at(i).replacementLine) return false;
  if (specs_[i].replaceOnlyBesideOthers && !AnyPresent()) return false;
  writer.AddLine(*specs_[i].replacementLine);
  return true;
}

bool SectionFiles::AnyPresent() const {
  for (const ScratchSection& s : sections_)
    if (s.Present()) return true;
  return false;
}

void SectionFiles::AddAllTo(DataSheetWriter& writer) const {
  for (size_t i = 0; i < sections_.size(); ++i) AddTo(writer, i);
}

// A sheet whose "<試験情報>" was lost (see StartAt).
void SectionFiles::lookAtFirstLine(const std::string& line, std::string_view name) {
  constexpr std::string_view kFirst = "試験情報";
  if (firstLineDoubtful_) {
    if (name == kFirst) firstLineDoubtful_ = false;  // the lines before it were strays
    return;
  }
  if (line.find_first_not_of(" \t\r\n") == std::string::npos) return;
  firstLineRead_ = true;
  if (name.empty() || name == kFirst) return;
  int opens = -1;
  bool hangs = startName_ == kFirst;
  for (size_t i = 0; i < specs_.size(); ++i) {
    const SectionBounds& b = specs_[i].bounds;
    hangs = hangs || Named(b.startsAfter, kFirst);
    if (opens < 0 && IsStartName(b, kFirst)) opens = static_cast<int>(i);
  }
  if (!hangs && opens < 0) return;
  // A line that starts a section or closes the sheet may stand before the
  // first line (a stray): the line is missing only if the split ends
  // without it.
  if (StartingSection(name) >= 0 || ClosesTheSheet(name)) {
    firstLineDoubtful_ = true;
    return;
  }
  NoteSheetDamage(SheetDamage::FirstLineMissing);
  for (size_t i = 0; i < specs_.size(); ++i)
    if (Named(specs_[i].bounds.startsAfter, kFirst)) parts_[i].mayStart = true;
  if (startName_ == kFirst) started_ = true;
  if (opens < 0) return;
  // The section as the line would have opened it (uncounted: it was not read).
  const size_t end = line.find_last_not_of("\r\n") + 1;
  open_ = opens;
  parts_[static_cast<size_t>(opens)].met = true;
  Take(static_cast<size_t>(opens), "<" + std::string(kFirst) + ">" + line.substr(end));
}

}  // namespace vemtra
