/*
 * Records at Note the section text and the file at the path, and lets Write skip WriteSectionFile
 * only when both still match; any message box shown between construction and Note makes every
 * later match fail.
 */
#include "framework/view/shown_section.h"

#include <utility>

#include "platform/files/file_io.h"
#include "platform/ui/messages.h"

namespace vemtra {

ShownSection::ShownSection() : toldBefore_(plat::messageBoxesShown()) {}

void ShownSection::Note(std::string section, const std::string& windowsPath) {
  noted_ = plat::messageBoxesShown() == toldBefore_;
  section_ = std::move(section);
  found_ = plat::readFileBytes(windowsPath);
  foundNothing_ = !found_ && !plat::entryExists(windowsPath);
}

bool ShownSection::Unchanged(const std::string& section, const std::string& windowsPath) const {
  if (!noted_ || section != section_) return false;
  if (foundNothing_) return !plat::entryExists(windowsPath);
  // A path that existed but read nothing leaves found_ empty, so it never matches.
  return found_ && plat::readFileBytes(windowsPath) == found_;
}

bool ShownSection::Write(const DataSheetWriter& writer, const std::string& windowsPath) const {
  return Unchanged(writer, windowsPath) || WriteSectionFile(writer, windowsPath);
}

}  // namespace vemtra
