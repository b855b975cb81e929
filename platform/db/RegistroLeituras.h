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
  // Kept by a record of some tables only: the statement as given and its
  // values by name, to run it again.
  std::string Texto;
  std::vector<Variant> Valores;
};

// One open at a time in the process; reads of every thread go into it.
class TRegistroLeituras {
 public:
  TRegistroLeituras();
  // A record of the contracts' reads whose tables are all of `soTabelas`
  // (upper case), with their statements: one of these may be open beside
  // the other kind.
  explicit TRegistroLeituras(std::set<std::string> soTabelas);
  ~TRegistroLeituras();
  TRegistroLeituras(const TRegistroLeituras&) = delete;
  TRegistroLeituras& operator=(const TRegistroLeituras&) = delete;

  std::vector<TLeituraSQL> Leituras() const;
  // The tables read (of the contracts' calculation only, with `soContratos`).
  std::set<std::string> Tabelas(bool soContratos = false) const;

  void Registrar(TLeituraSQL l);
  const std::set<std::string>& SoTabelas() const { return soTabelas_; }
  // Of a record of some tables: those of them read by the queries it does
  // not keep (beside other tables, or for no contract or every one).
  std::set<std::string> Tocadas() const;
  void Tocar(const std::vector<std::string>& tabelas);

 private:
  mutable std::mutex m_;
  std::vector<TLeituraSQL> leituras_;
  std::set<std::string> soTabelas_, tocadas_;
  bool filtrado_ = false;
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

// The digest of a query's rows (FNV-1a over the values): in their order for
// a statement with ORDER BY, else of the rows as a set, so that the order a
// server hands them in changes nothing.
std::uint64_t ResumoDasLinhas(std::string_view sql, const std::vector<std::vector<Variant>>& linhas);

namespace detail {
bool LeiturasLigadas() noexcept;
// Whether a read of `sql` would be recorded now (a memorized answer would
// hide it).
bool LeituraRegistrada(std::string_view sql);
void RegistrarLeitura(const std::string& sql, const std::vector<Variant>& valores,
                      const std::vector<std::vector<Variant>>& linhas, const std::string& texto = {},
                      const std::vector<Variant>& valoresDoTexto = {});
}  // namespace detail

}  // namespace pl
