#pragma once
// What a run's queries read. While a TRegistroLeituras is open, every query
// the connections run records the tables its statement reads, the values of
// its key, the contract being calculated, whether it found rows and a
// digest of them: a query that found nothing is a read too. Off, a query
// pays one load of a pointer.
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class Variant;

struct TLeituraSQL {
  std::vector<std::string> Tabelas;  // upper case, in the statement's order
  std::string Chave;                 // the bound values, joined by "|"
  int Empresa = 0, Contrato = 0;     // the contract being calculated (0: the run's own reads)
  bool Achou = false;
  std::uint64_t Resumo = 0;  // digest of the rows that came back
};

// One open at a time in the process; reads of every thread go into it.
class TRegistroLeituras {
 public:
  TRegistroLeituras();
  ~TRegistroLeituras();
  TRegistroLeituras(const TRegistroLeituras&) = delete;
  TRegistroLeituras& operator=(const TRegistroLeituras&) = delete;

  std::vector<TLeituraSQL> Leituras() const;
  // The tables read (of the contracts' calculation only, with `soContratos`).
  std::set<std::string> Tabelas(bool soContratos = false) const;

  void Registrar(TLeituraSQL l);

 private:
  mutable std::mutex m_;
  std::vector<TLeituraSQL> leituras_;
};

// Reads on this thread inside it are not recorded: the record of what the
// results read, compared after the run, is no read of the calculation.
class TPausaLeituras {
 public:
  TPausaLeituras();
  ~TPausaLeituras();
  TPausaLeituras(const TPausaLeituras&) = delete;
  TPausaLeituras& operator=(const TPausaLeituras&) = delete;
};

// The contract whose calculation runs: the reads made meanwhile are its.
class TContratoDasLeituras {
 public:
  TContratoDasLeituras(int empresa, int contrato);
  ~TContratoDasLeituras();
  TContratoDasLeituras(const TContratoDasLeituras&) = delete;
  TContratoDasLeituras& operator=(const TContratoDasLeituras&) = delete;

 private:
  int empresa_ = 0, contrato_ = 0;
};

// The tables a statement reads: the names after FROM (a list of them too)
// and JOIN, outside string literals, EXTRACT/SUBSTRING/TRIM/POSITION/DATEDIFF and
// subselects' own parentheses; upper case, each once.
std::vector<std::string> TabelasDoSQL(std::string_view sql);

namespace detail {
bool LeiturasLigadas() noexcept;
void RegistrarLeitura(const std::string& sql, const std::vector<Variant>& valores,
                      const std::vector<std::vector<Variant>>& linhas);
}  // namespace detail

}  // namespace pl
