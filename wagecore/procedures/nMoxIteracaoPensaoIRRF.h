#pragma once
// Income tax of an employee who pays alimony as a percentage of the pay net
// of tax: the alimony lowers the tax base and the tax lowers the net on which
// the percentage applies, so both are found by iterating over the IRRF bands
// until they stop changing. The values come in and go out as named texts,
// the aliases of the alimony test screen's panel.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxReducaoIRRF.h"

namespace pl {
class TnClientDataSet;
}

// One step of the iteration, every amount rounded to cents.
struct TDadoPensao {
  double ValorLiquido = 0;  // gross income minus tax
  double ValorIrrf = 0;
  double ValorAdintIRRF = 0;
  double ValorPensao = 0;
  double BaseIrrf = 0;
};

// The band that applies to an income: rate (percent) and amount to deduct.
struct TFaixaPensaoIRRF {
  double Aliquota = 0;
  double Deduzir = 0;
};

class TnIteracaoPensaoIRRF {
 public:
  // Band of a table kind (1 monthly, 2 profit sharing) for an income at a date.
  using TBuscaFaixa = std::function<TFaixaPensaoIRRF(pl::TDateTime data, double renda, int tipoAliquota)>;

  // Bands read from FAIXAIRRF.
  TnIteracaoPensaoIRRF();
  // Bands given by the caller.
  explicit TnIteracaoPensaoIRRF(TBuscaFaixa busca);
  ~TnIteracaoPensaoIRRF();
  TnIteracaoPensaoIRRF(const TnIteracaoPensaoIRRF&) = delete;
  TnIteracaoPensaoIRRF& operator=(const TnIteracaoPensaoIRRF&) = delete;

  // ---- Named values ("pRendaBruta", "pValorIRRF"...; names ignore case) ----
  void SetParam(std::string_view alias, std::string valor);
  std::string Param(std::string_view alias) const;

  // Runs the iteration on the current values and writes "pValorIRRF";
  // below the first band nothing is written.
  void Executar();

  // ---- Steps -----------------------------------------------------------------
  void CarregarParametro();
  TFaixaPensaoIRRF CarregarAliquotaIRRF(double renda);
  void CalcularPensao();
  void CalcularIRRF();
  TDadoPensao CarregarDadoPensao() const;

  // Snapshots of the last run: the starting one, then one per iteration that
  // did not converge.
  const std::vector<TDadoPensao>& Historico() const { return FListaCalcPensao; }
  // Iterations of the last run (0 when no band applied).
  int Iteracoes() const { return FIteracoes; }
  double ValorIRRF() const { return FValorIRRF; }
  double ValorPensao() const { return FValorPensao; }

  // Snapshots kept at most before the iteration gives up.
  static constexpr std::size_t kMaxHistorico = 15;

 private:
  struct TMenorTexto {
    bool operator()(const std::string& a, const std::string& b) const;
  };

  TBuscaFaixa FBusca;
  std::map<std::string, std::string, TMenorTexto> FParametros;
  std::unique_ptr<pl::TnClientDataSet> curFAIXAIRRF;
  pl::TDateTime FDatabase = 0;
  // Reduction of the monthly tax in force at the date (bands read from
  // FAIXAIRRF only).
  std::optional<TReducaoIRRF> FReducao;
  int FTipoAliquota = 1;
  double FBaseIRRF = 0, FPercPensao = 0, FRendaBruta = 0, FValorPensao = 0, FDescINSS = 0, FValorDepend = 0;
  double FValorIRRF = 0;
  TDadoPensao FDadoPensao;
  std::vector<TDadoPensao> FListaCalcPensao;
  int FIteracoes = 0;
};
