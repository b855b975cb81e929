#pragma once
// The accounting entries of a run: entries keyed by their Chave (equal keys
// merge, the values summed), each with its management (cost-centre)
// sub-entries. Enumeration follows the order in which the keys first came.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Side of a management sub-entry.
enum TnTipoContaCtb : int { tcDebito = 0, tcCredito = 1 };

// A management sub-entry.
struct TContabilizaLctGer {
  int NaturLcto = 1;  // 1 debit, -1 credit
  double CodigoCentroCusto = 0;
  double ValorLcto = 0;
  double PercentualCentroCusto = 0;
  TnTipoContaCtb TipoConta = tcDebito;
  std::string ClassifCentroCusto;
  bool RateioGerencial = false;
  bool RateioGerencialCred = false;
  bool RateioGerencialDeb = false;
};

// An entry. A trimmed Chave "Continua" marks it cancelled; a negative value
// means the accounts swapped.
class TContabilizaLctCtb {
 public:
  int CodigoEmpresa = 0;
  int CodigoEstab = 0;
  int CodigoFuncContr = 0;
  int CodigoHist = 0;
  int CodigoOutEmp = 0;
  int CodigoOutraEmpLcto = 0;
  std::int64_t InscrFederal = 0;
  std::int64_t ContaDebito = 0;
  std::int64_t ContaCredito = 0;
  std::int64_t CodigoLocalCtb = 0;
  std::int64_t CodigoLocalCtbOrigem = 0;
  std::int64_t CodigoTabCtb = 0;
  std::int64_t CodigoEvento = 0;
  std::int64_t CodigoTerceiro = 0;
  double CodigoCentroCusto = 0;
  double ValorLcto = 0;
  double ValorTotalGerencial = 0;
  // The entry's own date (a TDateTime: the net paid by bank credit on its
  // payment date); 0: the run's date.
  double DataLcto = 0;
  std::string Chave;
  std::string ComplHist;
  std::string ClassifOrgan;
  std::string ClassifContaDebito;
  std::string ClassifContaCredito;
  std::string DescrLocalCtb;
  std::string TipoTabelaCtbDebito;
  std::string TipoTabelaCtbCredito;
  std::string TipoEventoDesc;
  std::uint16_t NivelLctoConta = 0;
  std::uint8_t TipoLctoGer = 0;
  std::int16_t OrigemLctContabil = 1;  // 1 employee, 2 third party, 3 other company

  // Adds a sub-entry of the side (1 debit, -1 credit) and cost centre, or
  // adds the value to the one already there; returns its index.
  int AddOrUpdate(int naturLcto, const std::string& classifCentroCusto, double codigoCentroCusto,
                  double valor, bool rateioGerencial, bool rateioGerencialCred, bool rateioGerencialDeb);
  // Sets the share (percent) of sub-entry j.
  void AddVlrLctoGerRateio(int j, double percentual);
  int Count() const noexcept { return GetLctGerCount(); }
  int GetLctGerCount() const noexcept { return static_cast<int>(ger_.size()); }
  TContabilizaLctGer& GetLctGer(int j);
  const TContabilizaLctGer& GetLctGer(int j) const;
  // True when a sub-entry of that side (1 or -1) exists.
  bool TemLctoGer(int naturLcto) const noexcept;
  bool Cancelado() const;

 private:
  friend class TContabiliza;
  std::vector<TContabilizaLctGer> ger_;
};

class TContabiliza {
 public:
  TContabiliza() = default;
  TContabiliza(const TContabiliza&) = delete;
  TContabiliza& operator=(const TContabiliza&) = delete;

  void Clear();
  // A new entry for a new Chave (a copy of `dados` without its sub-entries),
  // else dados.ValorLcto is added to the entry of that key, whose other
  // fields stay as they were. Returns the entry's index.
  int AddOrUpdate(const TContabilizaLctCtb& dados);
  int Count() const noexcept { return static_cast<int>(itens_.size()); }
  TContabilizaLctCtb& GetLctCtb(int i);
  const TContabilizaLctCtb& GetLctCtb(int i) const;
  // Index of the entry whose Chave is `chave`, or -1.
  int FindLctCtb(const std::string& chave) const;
  // Changes an entry's key (e.g. to "Continua", cancelling it); later
  // merges follow the new key. Change keys only through here.
  void SetChave(int i, const std::string& chave);

 private:
  void Reindexar() const;
  std::vector<std::unique_ptr<TContabilizaLctCtb>> itens_;
  mutable std::unordered_map<std::string, int> indice_;  // first entry of each key
};
