#pragma once
// A section of the data sheet kept in a scratch file in the work folder
// between start-up and OK: the reload stores the section read from the sheet
// there, a dialog edits the file, and the writer copies it back into the
// sheet. A scratch file that cannot be written never loses the section: the
// failure is reported and the section is held here, stored again before the
// dialog that edits the file opens, and written from here on OK.
//
//   ScratchSection graphs_{"\\A0000.tmp"};
//   // reload
//   graphs_.Clear();
//   if (sawGraph) graphs_.StoreText(text);      // reported when not written
//   // the dialog's button (RunGraphInfoDialog with the section does this)
//   graphs_.StoreAgain();
//   if (dialogOk && graphs_.FileRewritten()) m_bChanged = 1;
//   // OK
//   graphs_.AddTo(writer);
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

class DataSheetWriter;
class ElementNameReader;

class ScratchSection {
public:
  // `fileName` lies in the work folder: "\\A0000.tmp".
  explicit ScratchSection(std::string fileName);

  // Work folder + file name.
  std::string Path() const;

  // Nothing held (a new start-up, or a sheet without the section).
  void Clear();

  // Stores the section in the scratch file, replacing it atomically: the
  // sheet's lines as read, line ends kept, as UTF-8 text or as code page 932
  // bytes. A file that cannot be written is reported and the section is held
  // until a later store succeeds. Returns whether the file was written.
  bool StoreText(std::string_view utf8Text);
  bool StoreBytes(std::string bytes);

  // Before a dialog works on the scratch file: a held section goes there
  // first (reported again when it still cannot). False only when a held
  // section could not be stored. The section as the dialog finds it is
  // noted for FileRewritten.
  bool StoreAgain();

  // The scratch file's dialog was OKed. True when it left the file with
  // other bytes than the section held when StoreAgain last ran: what is
  // held here is out of date, and the sheet changed. False when the OK
  // wrote the section as it was (only looked at): nothing changed; also
  // when it wrote the section as it reads back, where an older writer
  // left blanks at the end of values, which then stay as they were.
  [[nodiscard]] bool FileRewritten();

  // Whether the section is held here because the file could not be written.
  bool Pending() const { return pending_; }
  // Whether there is a section to add: held here, or in its file.
  bool Present() const;

  // The section into the sheet: the held section while it is pending, else
  // the scratch file's bytes when it opens, else nothing. Both give the same
  // bytes: a held section is added line by line, each line ending in CR LF;
  // only a last line without CR LF gains one. False when there was neither.
  bool AddTo(DataSheetWriter& writer) const;

private:
  bool StoreHeld();

  std::string fileName_;
  std::string bytes_;  // code page 932; the section while pending
  bool pending_ = false;
  std::optional<std::string> beforeDialog_;  // the section as StoreAgain left it
};

// ---- section files ------------------------------------------------------------
//
// A sheet made of sections that dialogs edit, each kept in its own scratch
// file while the program runs: the reload splits the sheet into the files
// and builds a one-line summary of each, OK joins the files back into the
// sheet. A program describes its sections once:
//
//   SectionFiles sections_{{
//       {"\\A0001.tmp", {"試験情報", "/ふるい分析"}, {}, "<試験情報>"},
//       {"\\A0002.tmp", {"ふるい通過分分析", "/ふるい通過分分析"}},
//       {"\\A0003.tmp", {"粒径加積曲線", "/試験情報"}, {}, "</試験情報>"},
//   }};
//   // reload (the start-up has deleted the old files)
//   sections_.SplitSheet(g_strDataSheetPath, [&](const std::string& line) {
//     ...                               // the lines outside every section
//   });
//   setText(1002, sections_.Summary(0));
//   // a dialog's button
//   sections_[0].StoreAgain(); ... if (ok && sections_[0].FileRewritten()) m_bChanged = 1;
//   // OK
//   sections_.AddAllTo(writer);

// Where a section lies in the sheet, by element names (the text between
// "<" and ">" of a line).
struct SectionBounds {
  std::string startName;  // the name of the section's first line
  std::string endName;    // the name of the line that ends it
  // The first line's name only contains startName ("グラフ DTD_version").
  bool startNameContained = false;
  // The ending line is the section's last line; false: it only ends the
  // section and stays with the program's own lines.
  bool endLineIncluded = true;
  // Further lines that end the section where the end line is missing
  // (never part of the section): each names an element, matched by the
  // line's element name without its attributes ("グラフ" ends the section
  // at "<グラフ DTD_version="04">"). The lines that close every sheet end
  // every section so, unnamed: "</試験情報>" (where it is not the end
  // line), the comment and the closing root tag.
  std::vector<std::string> fallbackEndNames = {};
  // Sections of one start name that take its occurrences in turn, each one
  // (the measurements of a test numbered by their order in the sheet); an
  // occurrence after the last of them is no section's: the program's line.
  bool inTurn = false;
  // In-turn sections: a start line met while this one is open (its end
  // line missing) does not start the next one; it and the lines after it
  // go on into this one until an end line closes it.
  bool openThroughStart = false;
  // The start line counts towards the sheet's recognition
  // (sheet_recognition.h); false: only what the program's reader
  // recognises counts.
  bool startRecognised = true;
  // The start line starts the section only between a line named in
  // startsAfter and the next line named in startsUntil (startsAfter empty:
  // anywhere). Elsewhere it is the program's line, and a section that is
  // open stays open without it.
  std::vector<std::string> startsAfter = {};
  std::vector<std::string> startsUntil = {};
};

// The summary of a section built while it is split: the non-empty values
// (or every value, see emptyValues) of its lines (LineValue, xml_text.h),
// each followed by the separator, in order.
struct SectionSummaryRule {
  int maxValues = 4;  // at most this many values (0: no such limit)
  int maxBytes = -1;  // a value only while the summary is at most this many
                      // code page 932 bytes long (-1: no such limit)
  std::string separator = ",";
  // maxBytes counts the values taken, without their separators.
  bool maxBytesOfValues = false;
  // Every line's value is taken, an empty one too (its separator alone).
  bool emptyValues = false;
};

struct SectionFileSpec {
  std::string fileName;  // in the work folder: "\\A0001.tmp"
  SectionBounds bounds;
  SectionSummaryRule summary = {};
  // The line the join writes when the section has neither a held text nor
  // a file (none: the join writes nothing).
  std::optional<std::string> replacementLine = std::nullopt;
  // The replacement line only when another section of the sheet is present
  // (the opening or closing line of a block whose other sections exist).
  bool replaceOnlyBesideOthers = false;
};

class SectionFiles {
public:
  explicit SectionFiles(std::vector<SectionFileSpec> specs);

  size_t size() const { return sections_.size(); }
  ScratchSection& operator[](size_t i) { return sections_.at(i); }
  const ScratchSection& operator[](size_t i) const { return sections_.at(i); }
  const SectionFileSpec& spec(size_t i) const { return specs_.at(i); }

  // ---- the split --------------------------------------------------------------
  // Starts a split: nothing held, every summary empty.
  void BeginSplit();
  // One line of the sheet as read (its line end kept; a line of exactly
  // CR LF is dropped). A line named as a section's start opens it; the
  // open section takes every line up to its end line. A line that starts
  // or ends another section also ends the open one, unfinished. A section
  // met twice keeps both parts. A section ended unfinished that opened the
  // block its end line closes gets that line, and the closing lines of the
  // blocks it left open within, so that its file holds the block whole; its
  // end line met later is then dropped. Returns whether the
  // line is done with (it
  // went into a section, or was dropped); the other lines are the
  // program's.
  bool FeedLine(const std::string& line);
  // Lines before the first line named `name` ("試験情報") are no one's:
  // FeedLine drops them (empty: every line counts).
  void StartAt(std::string name) { startName_ = std::move(name); }
  // A sheet begins with "<試験情報>". Where the split hangs on that line
  // (StartAt, startsAfter, or a section that starts at it) and the first
  // line fed (blank lines aside) is an element's line that is neither it
  // nor a line that starts a section or closes the sheet, the line was lost:
  // FeedLine notes the damage (SheetDamage::FirstLineMissing) and goes on as
  // if it had been read first, a section that starts at it taking it too.
  // A first line that starts a section or closes the sheet may be a stray
  // before "<試験情報>": EndSplit notes the damage when the line never came.
  // An occurrence of an in-turn start name after the last of its sections
  // (more blocks than the program holds) is dropped, and so are the lines
  // after it up to the next line a section takes (or a blank line), one
  // named in `resumeNames` or one that closes the sheet. Surplus() counts the occurrences dropped by the
  // split.
  void DropSurplusBlocks(std::vector<std::string> resumeNames);
  int Surplus() const { return surplus_; }
  // Ends the split: each section met is stored in its scratch file
  // (reported and held when the file cannot be written). The files of the
  // sections not met are left alone.
  void EndSplit();
  // BeginSplit, every line of the sheet (sheet_file_lines.h) through FeedLine,
  // the lines outside the sections to `other`, EndSplit. False when the
  // sheet does not open (nothing is stored then). A sheet in UTF-8 or
  // UTF-16 (told as one that cannot be read) gives no line at all
  // (sheet_file_lines.h).
  bool SplitSheet(const std::string& windowsPath, const std::function<void(const std::string& line)>& other = {});
  // The same with the lines outside the sections read by `reader`, which
  // then meets the sheet's end (ElementNameReader::EndOfSheet).
  bool SplitSheet(const std::string& windowsPath, ElementNameReader& reader);

  // The summary of section i, and whether the split met it.
  const std::string& Summary(size_t i) const { return parts_.at(i).summary; }
  bool Met(size_t i) const { return parts_.at(i).met; }
  // The lines the split gave section i (UTF-8, line ends kept).
  const std::string& Text(size_t i) const { return parts_.at(i).text; }

  // ---- the join -----------------------------------------------------------------
  // Section i into the sheet (ScratchSection::AddTo), or its replacement
  // line when it has neither a held text nor a file. False when neither
  // was written.
  bool AddTo(DataSheetWriter& writer, size_t i) const;
  // Every section in order.
  void AddAllTo(DataSheetWriter& writer) const;
  // Whether any section has a held text or a file.
  bool AnyPresent() const;

private:
  struct Part {
    bool met = false;
    std::string text;  // the section's lines (UTF-8, line ends kept)
    std::string summary;
    int values = 0;
    size_t valueBytes = 0;
    bool mayStart = false;     // between its startsAfter and startsUntil lines
    bool endSupplied = false;  // ended unfinished: its end line was added
  };
  bool StrayStart(std::string_view name);
  int StartingSection(std::string_view name) const;
  int EndingSection(std::string_view name) const;
  void Take(size_t i, const std::string& line);
  bool TakeLine(const std::string& line, std::string_view name);
  void EndUnfinished(size_t i);
  bool InTurnStart(std::string_view name) const;
  void lookAtFirstLine(const std::string& line, std::string_view name);

  std::vector<SectionFileSpec> specs_;
  std::vector<ScratchSection> sections_;
  std::vector<Part> parts_;
  int open_ = -1;
  std::string startName_;
  bool started_ = false;
  bool firstLineRead_ = false;  // a line other than blanks was fed
  // The first line started a section or closed the sheet: "<試験情報>"
  // may still come after it.
  bool firstLineDoubtful_ = false;
  bool dropSurplus_ = false;
  std::vector<std::string> resumeNames_;
  bool dropping_ = false;  // within a surplus block
  int surplus_ = 0;
};

}  // namespace vemtra
