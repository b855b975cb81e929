#pragma once
// The report library's data model: the captions of the tables and columns
// that reports and audits show.
#include <map>
#include <string>
#include <string_view>

namespace pl {

class TnpqField {
 public:
  TnpqField(std::string nome, std::string caption) : Nome(std::move(nome)), Caption(std::move(caption)) {}
  const std::string& GetCaption() const { return Caption; }
  std::string Nome;
  std::string Caption;
};

class TnpqTable {
 public:
  const std::string& GetCaption() const { return Caption; }
  // nullptr when the model does not know the column.
  const TnpqField* FieldByName(std::string_view nome) const;
  std::string Nome;
  std::string Caption;
  std::map<std::string, TnpqField> Campos;  // by upper-case name
};

class TnpqSchema {
 public:
  // nullptr when the model does not know the table.
  const TnpqTable* TableByName(std::string_view nome) const;
  std::map<std::string, TnpqTable> Tabelas;  // by upper-case name
};

class TnDMDBXDataModel {
 public:
  // Loads the model on first use. Substituto: the report library's data model — the registration tables this
  // system audits, their captions, and their columns (those of the schema) captioned where a fixed list or
  // the data dictionary knows them.
  void CheckModel();
  const TnpqSchema& Schema();

 private:
  bool carregado_ = false;
  TnpqSchema schema_;
};

// The process-wide data model.
TnDMDBXDataModel& nDMDBXDataModel();

}  // namespace pl
