#include "framework/datasheet/scratch_section.h"

#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

ScratchSection::ScratchSection(std::string fileName) : fileName_(std::move(fileName)) {}

std::string ScratchSection::Path() const { return g_strWorkFolder + fileName_; }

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
  if (!pending_) return true;
  const std::string path = Path();
  if (!plat::writeFileBytesAtomic(path, bytes_, plat::Durability::Transient)) {
    ReportFileNotWritten(path);
    return false;
  }
  Clear();
  return true;
}

void ScratchSection::FileRewritten() { Clear(); }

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

}  // namespace vemtra
