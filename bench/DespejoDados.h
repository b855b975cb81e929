#pragma once
// With FOLHA_BENCH_DESPEJO naming a file prefix, the rows a screen produced
// (its datasets, in their order, or any line of its output) go to
// "<prefix>.<what>", one line a row, to compare the output of two builds.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/data/ClientDataSet.h"

namespace bench_demo {

// Every row of the dataset, one line each: its name, then each field's text
// ("<nulo>" for null), separated by "|".
inline void EscreverLinhas(std::ostream& f, const char* nome, pl::TnClientDataSet& ds) {
  for (ds.First(); !ds.Eof(); ds.Next()) {
    f << nome;
    for (int i = 0; i < ds.FieldCount(); ++i)
      f << '|' << (ds.Fields(i)->IsNull() ? std::string("<nulo>") : ds.Fields(i)->AsString());
    f << '\n';
  }
}

class TDespejoDados {
 public:
  explicit TDespejoDados(const std::string& oque) {
    const char* prefixo = std::getenv("FOLHA_BENCH_DESPEJO");
    if (prefixo != nullptr && *prefixo != '\0')
      f_ = std::make_unique<std::ofstream>(std::string(prefixo) + "." + oque, std::ios::binary);
  }
  bool Ligado() const { return f_ != nullptr; }
  void Linha(const std::string& l) {
    if (f_) *f_ << l << '\n';
  }
  // Every row of the dataset, its field names first; the cursor is put back.
  void DataSet(const std::string& nome, const pl::TnClientDataSet& dados) {
    if (!f_) return;
    auto& ds = const_cast<pl::TnClientDataSet&>(dados);
    if (!ds.Active()) {
      Linha("## " + nome + " fechado");
      return;
    }
    std::string cab = "## " + nome + " " + std::to_string(ds.RecordCount());
    for (int i = 0; i < ds.FieldCount(); ++i) cab += "|" + ds.Fields(i)->FieldName();
    Linha(cab);
    const int volta = ds.RecNo();
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      for (int i = 0; i < ds.FieldCount(); ++i)
        l += "|" + (ds.Fields(i)->IsNull() ? std::string("<nulo>") : ds.Fields(i)->AsString());
      Linha(l);
    }
    if (volta > 0) ds.SetRecNo(volta);
  }

 private:
  std::unique_ptr<std::ofstream> f_;
};

}  // namespace bench_demo
