#pragma once
// INI files: sections and keys ignore case; writing keeps every other line
// (comments, blank lines, order) and replaces the file atomically.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

class TIniFile {
 public:
  // Reads the file when it exists; a missing file is an empty one. A file
  // that is not UTF-8 is read (and written back) as CP1252. Raises when the
  // name is a folder or the file cannot be read.
  explicit TIniFile(std::string fileName);
  virtual ~TIniFile() = default;

  const std::string& FileName() const { return fileName_; }

  // Value of the key, trimmed, without enclosing double quotes.
  std::string ReadString(std::string_view section, std::string_view ident, std::string_view def = "") const;
  // The default when the key is missing or not an integer.
  int ReadInteger(std::string_view section, std::string_view ident, int def = 0) const;
  // "1"/"0", "S"/"N", "True"/"False" (either case); the default otherwise.
  bool ReadBool(std::string_view section, std::string_view ident, bool def = false) const;
  double ReadFloat(std::string_view section, std::string_view ident, double def = 0) const;
  TDateTime ReadDate(std::string_view section, std::string_view ident, TDateTime def = 0) const;

  // Written to disk at once (TMemIniFile waits for UpdateFile).
  void WriteString(std::string_view section, std::string_view ident, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view ident, int value);
  void WriteBool(std::string_view section, std::string_view ident, bool value);  // "1"/"0"
  void WriteFloat(std::string_view section, std::string_view ident, double value);
  void WriteDate(std::string_view section, std::string_view ident, TDateTime value);  // "dd/mm/yyyy"

  bool SectionExists(std::string_view section) const;
  bool ValueExists(std::string_view section, std::string_view ident) const;
  std::vector<std::string> ReadSections() const;
  // Keys of a section, as written.
  std::vector<std::string> ReadSection(std::string_view section) const;
  std::vector<std::pair<std::string, std::string>> ReadSectionValues(std::string_view section) const;
  void EraseSection(std::string_view section);
  // Lines a reader ignores or reads only in part: a section header without
  // "]", a line that is neither comment, header nor "key=value", a key
  // repeated in its section (only the first is read). One text per fault,
  // naming its line; empty when the file is sound.
  std::vector<std::string> Defeitos() const;
  void DeleteKey(std::string_view section, std::string_view ident);

  // Writes pending changes; raises pl::Exception when the file cannot be written.
  void UpdateFile();
  bool Modified() const { return modified_; }
  // From now on changes stay in memory and are never written (a command
  // that only describes).
  void DescartarGravacoes() { descartar_ = true; }

 protected:
  TIniFile(std::string fileName, bool autoSave);

 private:
  struct Line {
    std::string text;     // as read or written
    std::string section;  // section the line belongs to ("" before the first header)
    std::string key;      // key of a "key=value" line, else ""
  };
  void Load();
  void Changed();
  const Line* FindKey(std::string_view section, std::string_view ident) const;
  std::string fileName_;
  bool autoSave_;
  bool modified_ = false;
  bool cp1252_ = false;
  bool crlf_ = false;
  bool descartar_ = false;
  std::vector<Line> lines_;
};

// Keeps changes in memory until UpdateFile.
class TMemIniFile : public TIniFile {
 public:
  explicit TMemIniFile(std::string fileName) : TIniFile(std::move(fileName), false) {}
};

}  // namespace pl
