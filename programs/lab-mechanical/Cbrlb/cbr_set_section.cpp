#include "programs/lab-mechanical/Cbrlb/cbr_set_section.h"

#include <functional>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_places.h"
#include "framework/readings/readings_text.h"

namespace vemtra::cbrlb {

namespace {

// The parts of the set section, found in its table by their lines.
struct SetPlaces {
  TemplateSpan specimen;     // "<供試体>" .. "</供試体>"
  TemplateSpan swelling;     // its swelling reading "<測定>" .. "</測定>"
  TemplateSpan penetration;  // its "<貫入試験>" .. "</貫入試験>"
  int averagesOpen;          // "<平均値>"
  int dryDensity;            // the averages' dry density, not written again
  int swellingField;         // the first field of each reading table
  int penetrationField;
  int firstSpecimenField;    // the specimen's fields; the header's before
  int lastSpecimenField;
  int firstAverageField;
};

const SetPlaces& Places() {
  static const SetPlaces places = [] {
    const DataSheetTemplateTable& t = SetSectionTable();
    SetPlaces p;
    p.specimen = BlockSpan(t, "供試体");
    p.swelling = BlockSpan(t, "測定");
    p.penetration = BlockSpan(t, "貫入試験");
    p.averagesOpen = TemplateIndex(t, OpenTag("平均値"));
    p.dryDensity = TemplateNamed(t, "乾燥密度", p.averagesOpen);
    p.swellingField = t.fieldIndex(p.swelling.first + 1);
    p.penetrationField = t.fieldIndex(p.penetration.first + 1);
    p.firstSpecimenField = t.fieldIndex(p.specimen.first + 1);
    p.firstAverageField = t.fieldIndex(p.averagesOpen + 1);
    p.lastSpecimenField = p.firstAverageField - 1;
    return p;
  }();
  return places;
}

bool isSwellingPart(int field) {
  return field > Places().swellingField && field < Places().swellingField + kSwellingValues;
}
bool isPenetrationPart(int field) {
  return field > Places().penetrationField && field < Places().penetrationField + kPenetrationValues;
}

// The grid column of each specimen field, -1 for the swelling and
// penetration values that only travel in the texts.
int columnOfField(int field) {
  const SetPlaces& at = Places();
  if (field < at.firstSpecimenField || field > at.lastSpecimenField || isSwellingPart(field) ||
      isPenetrationPart(field))
    return -1;
  int column = field - at.firstSpecimenField;
  if (field > at.swellingField) column -= kSwellingValues - 1;
  if (field > at.penetrationField) column -= kPenetrationValues - 1;
  return column;
}

}  // namespace

DataSheetTemplateTable& SetSectionTable() {
  static DataSheetTemplateTable table = [] {
    std::vector<SheetLine> t = {
        Open("CBR試験"),
        Field("突固め回数", 0),
        Field("突固め層数", 0),
        Open("荷重計"),
        Field("荷重計No", 0),
        Field("荷重板質量", 0),
        Field("荷重計容量", 0),
        Close("荷重計"),
        Open("供試体"),
        Field("供試体No", 0),
        Open("初期状態"),
    };
    for (int g = 0; g < 2; ++g) {
      t.push_back(Open("初期状態_含水比"));
      for (const char* e : {"初期状態_含水比_容器No", "初期状態_ma", "初期状態_mb", "初期状態_mc", "初期状態_w"})
        t.push_back(Field(e, 0));
      t.push_back(Close("初期状態_含水比"));
    }
    t.push_back(Field("初期状態_平均含水比", 0));
    t.push_back(Open("初期状態_密度"));
    for (const char* e : {"初期状態_試料_モールド質量", "初期状態_モールド質量", "初期状態_湿潤密度", "初期状態_乾燥密度"})
      t.push_back(Field(e, 0));
    t.push_back(Close("初期状態_密度"));
    t.push_back(Close("初期状態"));
    t.push_back(Open("吸水膨張試験"));
    t.push_back(Open("測定"));
    for (const char* e : {"水浸時間", "年月日", "時刻", "変位計の読み", "膨張量"}) t.push_back(Field(e, 0));
    t.push_back(Close("測定"));
    t.push_back(Open("吸水膨張後"));
    for (const char* e : {"吸水膨張後_試料_モールド質量", "吸水膨張後_膨張比", "吸水膨張後_湿潤密度",
                          "吸水膨張後_乾燥密度", "吸水膨張後_平均含水比"})
      t.push_back(Field(e, 0));
    t.push_back(Close("吸水膨張後"));
    t.push_back(Close("吸水膨張試験"));
    t.push_back(Open("貫入試験"));
    for (const char* e : {"貫入量_読み1", "貫入量_読み2", "貫入量_平均", "貫入試験_荷重計の読み", "貫入試験_荷重強さ",
                          "貫入試験_荷重"})
      t.push_back(Field(e, 0));
    t.push_back(Close("貫入試験"));
    t.push_back(Open("貫入試験後の含水比"));
    for (int g = 0; g < 2; ++g) {
      t.push_back(Open("貫入試験後の_含水比"));
      for (const char* e : {"貫入試験後_容器No", "貫入試験後_ma", "貫入試験後_mb", "貫入試験後_mc", "貫入試験後_w"})
        t.push_back(Field(e, 0));
      t.push_back(Close("貫入試験後の_含水比"));
    }
    t.push_back(Field("貫入試験後_平均含水比", 0));
    t.push_back(Close("貫入試験後の含水比"));
    t.push_back(Open("CBR"));
    for (const char* e : {"貫入量2.5mmにおけるCBR", "貫入量5.0mmにおけるCBR", "CBR_CBR"}) t.push_back(Field(e, 0));
    t.push_back(Close("CBR"));
    t.push_back(Close("供試体"));
    t.push_back(Open("平均値"));
    for (const char* e : {"乾燥密度", "貫入量2.5mmCBR平均値", "貫入量5.0mmCBR平均値", "平均CBR"})
      t.push_back(Field(e, 0));
    t.push_back(Close("平均値"));
    t.push_back(Close("CBR試験"));
    // No control: the dialog places the values itself.
    return DataSheetTemplateTable(t);
  }();
  return table;
}

// One search through the whole table: the block lines only say which part
// a value belongs to, and the ends of the reading tables and of a specimen
// collect what was staged.
SetSection ReadSetSection(const std::vector<std::string>& lines) {
  DataSheetTemplateTable& t = SetSectionTable();
  t.BuildIndexMap();
  SetSection out;
  out.header.assign(5, {});
  out.averages.assign(4, {});
  const SetPlaces& at = Places();
  enum Part { kOther, kHeader, kSpecimen, kAverage } part = kOther;
  std::vector<std::string> staged(t.fieldCount() + 1);
  std::string swelling, penetration;
  // Whether any reading element of the table was met: a table stored as
  // its empty pair alone reads as an empty text (a row of empty values
  // would become five or six elements on the next write).
  bool swellingValue = false, penetrationValue = false;
  bool specimenValue = false;

  ElementNameReader reader;
  const int set = reader.AddState(t, [&](int k, const std::string& value, bool) {
    staged[k] = value;
    if (part == kHeader && k < at.firstSpecimenField) out.header[static_cast<size_t>(k - 1)] = value;
    if (part == kAverage && k >= at.firstAverageField)
      out.averages[static_cast<size_t>(k - at.firstAverageField)] = value;
    if (part == kSpecimen) specimenValue = true;
    if (k >= at.swellingField && k < at.swellingField + kSwellingValues) swellingValue = true;
    if (k >= at.penetrationField && k < at.penetrationField + kPenetrationValues) penetrationValue = true;
  });
  reader.SetState(set, 0, Recognition::NotCounted);
  // A block line that starts the search again from the top, and what it does.
  auto restart = [&](const std::string& name, std::function<void()> action) {
    reader.AddSectionLine(name, set);
    reader.AddLineAction(name, std::move(action));
  };
  auto collect = [&](std::string& text, int first, int count) {
    for (int k = first; k < first + count; ++k) {
      text += PackCommaField(staged[k]) + ",";
      staged[k].clear();
    }
  };
  auto finish = [&](std::string& text, bool& anyValue, int field) {
    staged[field] = anyValue ? text : std::string();
    text.clear();
    anyValue = false;
  };
  restart("CBR試験", [&] { part = kHeader; });
  restart("供試体", [&] { part = kSpecimen, specimenValue = false; });
  restart("吸水膨張試験", [&] { part = kOther; });
  restart("/測定", [&] { collect(swelling, at.swellingField, kSwellingValues); });
  restart("貫入試験", [&] { part = kOther; });
  restart("/貫入試験", [&] { collect(penetration, at.penetrationField, kPenetrationValues); });
  restart("/供試体", [&] {
    // Penetration readings that no water-content block followed (a sheet
    // cut after them) are the specimen's still.
    if (!penetration.empty()) finish(penetration, penetrationValue, at.penetrationField);
    if (specimenValue) {
      std::vector<std::string> row(kSetColumns);
      for (int k = at.firstSpecimenField; k <= at.lastSpecimenField; ++k)
        if (int c = columnOfField(k); c >= 0) row[static_cast<size_t>(c)] = staged[k];
      out.specimens.push_back(std::move(row));
    }
    for (int k = at.firstSpecimenField; k <= at.lastSpecimenField; ++k) staged[k].clear();
    specimenValue = false;
    part = kOther;
  });
  restart("平均値", [&] { part = kAverage; });
  // These keep the search where it stands (they match no template).
  reader.AddLineAction("/吸水膨張試験", [&] {
    finish(swelling, swellingValue, at.swellingField);
    part = kOther;
  });
  reader.AddLineAction("貫入試験後の含水比", [&] {
    finish(penetration, penetrationValue, at.penetrationField);
    part = kOther;
  });
  reader.AddLineAction("/貫入試験後の含水比", [&] { part = kOther; });
  for (const std::string& line : lines) reader.FeedLine(line);
  return out;
}

void AddSetSection(DataSheetWriter& writer, const std::vector<std::string>& header,
                   const std::vector<std::vector<std::string>>& specimens,
                   const std::vector<std::string>& averages) {
  DataSheetTemplateTable& t = SetSectionTable();
  t.BuildIndexMap();
  auto at = [](const std::vector<std::string>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : std::string();
  };
  const SetPlaces& places = Places();
  const TemplateSpan &swelling = places.swelling, &penetration = places.penetration;
  writer.AddTemplates(t, 0, places.specimen.first - 1, [&](int k) { return at(header, k - 1); });
  // Up to the last used specimen; empty ones before it are written too.
  size_t used = 0;
  for (size_t r = 0; r < specimens.size(); ++r)
    for (const std::string& cell : specimens[r])
      if (!cell.empty()) used = r + 1;
  for (size_t r = 0; r < used; ++r) {
    const std::vector<std::string>& row = specimens[r];
    int column = 0;
    for (int i = places.specimen.first; i <= places.specimen.last; ++i) {
      if (i == swelling.first || i == swelling.last || i == penetration.first || i == penetration.last) continue;
      // A reading table's values after its first are written with it.
      if ((i > swelling.first + 1 && i < swelling.last) || (i > penetration.first + 1 && i < penetration.last)) continue;
      if (t.fieldIndex(i) == 0) {
        writer.AddTemplates(t, i, i, [](int) { return std::string(); });
        continue;
      }
      const std::string cell = at(row, column++);
      if (i != swelling.first + 1 && i != penetration.first + 1) {
        writer.AddTemplates(t, i, i, [&](int) { return cell; });
        continue;
      }
      const bool swellingBlocks = i == swelling.first + 1;
      const int open = swellingBlocks ? swelling.first : penetration.first;
      const int close = swellingBlocks ? swelling.last : penetration.last;
      const int size = swellingBlocks ? kSwellingValues : kPenetrationValues;
      const std::vector<Reading> groups = ReadingGroups(cell, size);
      auto literal = [&](int index) { writer.AddTemplates(t, index, index, [](int) { return std::string(); }); };
      if (groups.empty()) {
        literal(open);
        literal(close);
        continue;
      }
      for (const Reading& g : groups) {
        literal(open);
        for (int j = 0; j < size; ++j) writer.AddTemplates(t, i + j, i + j, [&](int) { return at(g, j); });
        literal(close);
      }
    }
  }
  // The averages; the dry density is not written again.
  writer.AddTemplates(t, places.averagesOpen, t.lastIndex(),
                      [&](int k) { return at(averages, k - places.firstAverageField); },
                      [&places](int index) { return index == places.dryDensity; });
}

std::string SetSummary(const std::vector<std::string>& header,
                       const std::vector<std::vector<std::string>>& specimens,
                       const std::vector<std::string>& averages) {
  std::string summary;
  int taken = 0;
  auto take = [&](const std::string& value, int below) {
    if (value.empty() || taken >= below) return;
    summary += value + ",";
    ++taken;
  };
  for (const std::string& v : header) take(v, 5);
  size_t used = 0;
  for (size_t r = 0; r < specimens.size(); ++r)
    for (const std::string& cell : specimens[r])
      if (!cell.empty()) used = r + 1;
  for (size_t r = 0; r < used; ++r)
    for (size_t c = 0; c < specimens[r].size(); ++c)
      if (c != kSwellingColumn && c != kPenetrationColumn) take(specimens[r][c], 8);
  for (size_t a = 1; a < averages.size(); ++a) take(averages[a], 10);
  return summary;
}

}  // namespace vemtra::cbrlb
