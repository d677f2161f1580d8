#pragma once
// Scenario files: one step per line, arguments separated by blanks, double
// quotes around arguments with blanks (\" \\ \r \n escapes inside), "#"
// comments at the start of a line or after a blank outside quotes.
#include <stdexcept>
#include <string>
#include <vector>

namespace scenario {

struct Step {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct ParseError : std::runtime_error {
  ParseError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
  int line;
};

// Splits one line into words; throws ParseError on an unclosed quote.
std::vector<std::string> splitLine(const std::string& text, int line);
std::vector<Step> parseScenario(const std::string& text);

}  // namespace scenario
