/*
 * Turns scenario text into steps. parseScenario numbers lines from 1 and cuts each one into words
 * with splitLine. A line with no words, blank or holding only a comment, makes no step. Otherwise
 * the first word becomes the verb and the rest the arguments.
 */
#include "tools/scenario/scenario_parser.h"

#include <sstream>

namespace scenario {

std::vector<std::string> splitLine(const std::string& text, int line) {
  std::vector<std::string> words;
  size_t i = 0, n = text.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (i < n) {
    while (i < n && blank(text[i])) i++;
    if (i >= n) break;
    // "#" starts a comment only where a word would begin, so in a#b it stays part of the word.
    if (text[i] == '#') break;  // at the start or after a blank
    std::string word;
    if (text[i] == '"') {
      i++;
      bool closed = false;
      while (i < n) {
        char c = text[i];
        if (c == '"') {
          closed = true;
          i++;
          break;
        }
        // A backslash as the line's last character is taken literally, and the quote is then
        // reported as unclosed.
        if (c == '\\' && i + 1 < n) {
          char e = text[i + 1];
          if (e == '"') word += '"';
          else if (e == '\\') word += '\\';
          else if (e == 'r') word += '\r';
          else if (e == 'n') word += '\n';
          else {
            // An unknown escape keeps both characters, so \t inside quotes stays a backslash and a
            // "t".
            word += '\\';
            word += e;
          }
          i += 2;
          continue;
        }
        word += c;
        i++;
      }
      if (!closed) throw ParseError(line, "unclosed double quote");
    } else {
      while (i < n && !blank(text[i])) word += text[i++];
    }
    words.push_back(word);
  }
  return words;
}

std::vector<Step> parseScenario(const std::string& text) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string raw;
  int line = 0;
  while (std::getline(in, raw)) {
    line++;
    auto words = splitLine(raw, line);
    if (words.empty()) continue;
    Step s;
    s.line = line;
    s.verb = words[0];
    s.args.assign(words.begin() + 1, words.end());
    steps.push_back(std::move(s));
  }
  return steps;
}

}  // namespace scenario
