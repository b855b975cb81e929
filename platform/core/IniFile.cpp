/*
 * Holds an INI file as a list of text lines, each tagged with its section and, for "key=value"
 * lines, its key. The constructor loads that list once; reads then search it without touching the
 * disk, and the typed readers and writers convert to and from the text handled by ReadString and
 * WriteString. Edits change the list and end in Changed, which marks it modified and, with
 * autosave on, calls UpdateFile to rewrite the whole file. Encoding and line ending are noted at
 * load and applied again on writing.
 */
#include "platform/core/IniFile.h"

#include "platform/core/ArquivoSeguro.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Cp1252.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"

namespace pl {

namespace {
// A valid non-ASCII character advances the index by two or more bytes, so a one-byte step with a
// value of 0x80 or above means a broken sequence. "ã" stored as the single byte E3 fails, as C3 A3
// it passes.
bool ValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t start = i;
    const char32_t c = Utf8Next(s, i);
    // An invalid byte comes back alone with its own value.
    if (i == start + 1 && c >= 0x80) return false;
  }
  return true;
}

// Accepts blanks around the brackets and inside them, so " [ Geral ] " gives "Geral". The name is
// set only on success, and "[]" is a header with an empty name.
bool IsHeader(std::string_view t, std::string& name) {
  std::string s = Trim(t);
  if (s.size() < 2 || s.front() != '[' || s.back() != ']') return false;
  name = Trim(std::string_view(s).substr(1, s.size() - 2));
  return true;
}

// Blank lines count as comments too, so they never get a key and are not reported as defects.
bool IsComment(std::string_view t) {
  std::string s = TrimLeft(t);
  return s.empty() || s[0] == ';' || s[0] == '#';
}
}  // namespace

TIniFile::TIniFile(std::string fileName) : TIniFile(std::move(fileName), true) {}

TIniFile::TIniFile(std::string fileName, bool autoSave) : fileName_(std::move(fileName)), autoSave_(autoSave) {
  Load();
}

void TIniFile::Load() {
  lines_.clear();
  std::error_code ec;
  // Tested before opening because some platforms let a folder be opened as a stream. The error
  // code overload keeps a missing path from throwing.
  if (std::filesystem::is_directory(fileName_, ec))
    throw Exception("O arquivo de configuração \"" + fileName_ + "\" é uma pasta, não um arquivo.");
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return;
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw Exception("Não foi possível ler o arquivo de configuração \"" + fileName_ + "\".");
  // Left in place, the mark would stick to the first line and hide a "[section]" there.
  if (data.rfind("\xEF\xBB\xBF", 0) == 0) data.erase(0, 3);
  if (!ValidUtf8(data)) {
    // Remembered so that UpdateFile converts the text back; in memory it is UTF-8 either way.
    cp1252_ = true;
    data = Cp1252ToUtf8(data);
  }
  // One CRLF anywhere makes UpdateFile end every line with CRLF.
  crlf_ = data.find("\r\n") != std::string::npos;
  std::string section;
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t nl = data.find('\n', pos);
    // The last line may lack a newline: in "a=1\nb=2" the second search finds nothing, nl becomes
    // 7 and pos 8, which ends the loop.
    if (nl == std::string::npos) nl = data.size();
    std::string text = data.substr(pos, nl - pos);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    pos = nl + 1;
    Line line{text, section, {}};
    std::string name;
    if (IsHeader(text, name)) {
      // A header belongs to the section it opens, which lets EraseSection remove it together with
      // its lines.
      section = name;
      line.section = name;
    } else if (!IsComment(text)) {
      // Splits at the first "=", so "url=a=b" has the key "url" and the value "a=b".
      const std::size_t eq = text.find('=');
      if (eq != std::string::npos) line.key = Trim(std::string_view(text).substr(0, eq));
    }
    lines_.push_back(std::move(line));
  }
}

// Returns the first match, which is why the first of repeated keys wins. The pointer refers into
// lines_ and is valid only until the list changes.
const TIniFile::Line* TIniFile::FindKey(std::string_view section, std::string_view ident) const {
  for (const Line& l : lines_)
    if (!l.key.empty() && SameText(l.section, section) && SameText(l.key, ident)) return &l;
  return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view def) const {
  const Line* l = FindKey(section, ident);
  if (!l) return std::string(def);
  // A line with a key always contains "=", so the search cannot fail here.
  std::string v = Trim(std::string_view(l->text).substr(l->text.find('=') + 1));
  // Trimming came first, so blanks inside the quotes survive. The size test keeps a lone quote as
  // it is.
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

int TIniFile::ReadInteger(std::string_view section, std::string_view ident, int def) const {
  return StrToIntDef(ReadString(section, ident), def);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool def) const {
  return StrToBoolDef(ReadString(section, ident), def);
}

double TIniFile::ReadFloat(std::string_view section, std::string_view ident, double def) const {
  return StrToFloatDef(ReadString(section, ident), def);
}

TDateTime TIniFile::ReadDate(std::string_view section, std::string_view ident, TDateTime def) const {
  TDateTime d;
  // d is used only when the conversion succeeds.
  return TryStrToDateTime(ReadString(section, ident), d) ? d : def;
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value) {
  const std::string key = Trim(ident);
  // With "=" in the key, the line would be split at the wrong place on the next load.
  if (key.empty() || key.find('=') != std::string::npos)
    throw Exception("Chave inválida para o arquivo de configuração: \"" + std::string(ident) + "\"");
  std::string val(value);
  for (char& c : val)
    if (c == '\r' || c == '\n') c = ' ';  // one line per key
  for (Line& l : lines_) {
    if (!l.key.empty() && SameText(l.section, section) && SameText(l.key, key)) {
      // Keeps the spelling of the key already in the file and changes only the first match, the
      // one that reads return.
      l.text = l.key + "=" + val;
      Changed();
      return;
    }
  }
  // After the last non-blank line of the section, or in a new section at the end.
  int header = -1, lastContent = -1;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (!SameText(lines_[i].section, section)) continue;
    std::string name;
    if (IsHeader(lines_[i].text, name)) header = static_cast<int>(i);
    if (!Trim(lines_[i].text).empty()) lastContent = static_cast<int>(i);
  }
  std::size_t insertAt;
  if (!section.empty() && header < 0) {
    // The blank separator is tagged with the preceding section, not the new one.
    if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{"", lines_.back().section, {}});
    lines_.push_back(Line{"[" + std::string(section) + "]", std::string(section), {}});
    insertAt = lines_.size();
  } else {
    // With "a=1", "", "[x]" and an empty section name, lastContent is 0 and the key goes in at
    // index 1, before the blank line. If no line matches, -1 + 1 puts it at the top.
    insertAt = static_cast<std::size_t>(lastContent + 1);
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{key + "=" + val, std::string(section), key});
  Changed();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int value) {
  WriteString(section, ident, std::to_string(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value) {
  WriteString(section, ident, value ? "1" : "0");
}

void TIniFile::WriteFloat(std::string_view section, std::string_view ident, double value) {
  // The text follows the process-wide settings: 1.5 is stored as "1,5" by default, with 15
  // significant digits.
  WriteString(section, ident, FloatToStr(value));
}

void TIniFile::WriteDate(std::string_view section, std::string_view ident, TDateTime value) {
  WriteString(section, ident, DateToStr(value));
}

// Looks at header lines, so a section without keys exists too.
bool TIniFile::SectionExists(std::string_view section) const {
  for (const Line& l : lines_) {
    std::string name;
    if (IsHeader(l.text, name) && SameText(name, section)) return true;
  }
  return false;
}

bool TIniFile::ValueExists(std::string_view section, std::string_view ident) const {
  return FindKey(section, ident) != nullptr;
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> r;
  for (const Line& l : lines_) {
    std::string name;
    if (IsHeader(l.text, name)) {
      bool dup = false;
      for (const auto& x : r) dup = dup || SameText(x, name);
      // A section opened twice is listed once, in its first spelling.
      if (!dup) r.push_back(name);
    }
  }
  return r;
}

std::vector<std::string> TIniFile::ReadSection(std::string_view section) const {
  std::vector<std::string> r;
  for (const auto& kv : ReadSectionValues(section)) r.push_back(kv.first);
  return r;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> r;
  for (const Line& l : lines_) {
    if (l.key.empty() || !SameText(l.section, section)) continue;
    bool dup = false;
    for (const auto& kv : r) dup = dup || SameText(kv.first, l.key);
    // ReadString returns the first occurrence, matching the key kept here, with quotes already
    // removed.
    if (!dup) r.emplace_back(l.key, ReadString(section, l.key));
  }
  return r;
}

std::vector<std::string> TIniFile::Defeitos() const {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& l = lines_[i];
    const std::string onde = "linha " + std::to_string(i + 1) + ": ";
    const std::string t = Trim(l.text);
    std::string name;
    if (IsComment(t) || IsHeader(t, name)) continue;
    // Tested before "=", so "[a=1" is reported as a broken header although Load gave it a key.
    // Blank lines were skipped above, so t is not empty.
    if (t.front() == '[') {
      r.push_back(onde + "cabeçalho de seção sem \"]\": " + t);
    } else if (t.find('=') == std::string::npos) {
      r.push_back(onde + "linha sem \"=\" (use chave=valor): " + t);
    } else if (l.key.empty()) {
      r.push_back(onde + "linha sem o nome da chave: " + t);
    } else {
      for (std::size_t j = 0; j < i; ++j) {
        if (lines_[j].key.empty() || !SameText(lines_[j].section, l.section) || !SameText(lines_[j].key, l.key))
          continue;
        r.push_back(onde + "chave \"" + l.key + "\" repetida na seção [" + l.section + "] (já na linha " +
                    std::to_string(j + 1) + "; só a primeira vale)");
        break;
      }
    }
  }
  return r;
}

void TIniFile::EraseSection(std::string_view section) {
  const std::size_t before = lines_.size();
  // Comments and blank lines of the section go as well, under every header with that name. An
  // empty name erases nothing.
  std::erase_if(lines_, [&](const Line& l) { return SameText(l.section, section) && !section.empty(); });
  if (lines_.size() != before) Changed();
}

void TIniFile::DeleteKey(std::string_view section, std::string_view ident) {
  const std::size_t before = lines_.size();
  // Removes every repetition; otherwise a later duplicate would become the value read.
  std::erase_if(lines_, [&](const Line& l) {
    return !l.key.empty() && SameText(l.section, section) && SameText(l.key, ident);
  });
  if (lines_.size() != before) Changed();
}

void TIniFile::Changed() {
  modified_ = true;
  if (autoSave_) UpdateFile();
}

void TIniFile::UpdateFile() {
  // When writes are discarded, modified_ stays true.
  if (!modified_ || descartar_) return;
  std::string data;
  const char* eol = crlf_ ? "\r\n" : "\n";
  for (const Line& l : lines_) data.append(l.text).append(eol);
  if (cp1252_) data = Utf8ToCp1252(data);
  // Through the safe writer (the file keeps its mode), so a failure never
  // leaves half a file.
  try {
    GravarArquivoSeguro(fileName_, data);
  } catch (const Exception& e) {
    throw Exception("Não foi possível gravar o arquivo de configuração \"" + fileName_ + "\": " + e.what());
  }
  // Reached only after a successful write, so after a failure the changes stay pending and a later
  // call tries again.
  modified_ = false;
}

}  // namespace pl
