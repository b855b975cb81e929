/*
 * Works out which fraction of a complementary termination's value belongs to one share.
 * GetPercentualRateio splits the prefix list and adds up the pair that CalcularValorPagoRateio
 * returns for each prefix. That method walks a cursor it does not own, so it narrows the rows with
 * a temporary filter that is undone on leaving.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil.h"

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/provisions/ferias-em-dias/nMoxCarregarCursoresProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Util = TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil;

namespace {

// A code without value counts as 0.
double Codigo(const pl::Variant& v) { return v.IsClear() ? 0 : pl::VarToFloatDef(v, 0); }

// The cursor's filter as the step found it, given back when done.
class TFiltroTemporario {
 public:
  TFiltroTemporario(pl::TnClientDataSet& ds, const std::string& filtro)
      : ds_(ds), filtro_(ds.GetFilter()), filtrado_(ds.Filtered()) {
    ds_.SetFilter(filtro);
    ds_.SetFiltered(true);
  }
  // Filtering goes off before the old text returns, so the rows are filtered again only if they
  // were before. Exceptions stop here, since one leaving a destructor during unwinding would end
  // the program.
  ~TFiltroTemporario() {
    try {
      ds_.SetFiltered(false);
      ds_.SetFilter(filtro_);
      ds_.SetFiltered(filtrado_);
      ds_.First();
    } catch (...) {
    }
  }
  TFiltroTemporario(const TFiltroTemporario&) = delete;
  TFiltroTemporario& operator=(const TFiltroTemporario&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  std::string filtro_;
  bool filtrado_;
};

}  // namespace

Util::TnMoxCalculoProvisaoFeriasEmDiasRateioRescComplUtil(const TnMoxDadosProvisaoFeriasEmDiasRateio& dadosRateio,
                                                           TnMoxCarregarCursoresProvisaoFeriasEmDias& cursoresProvisao,
                                                           std::string estruturas)
    : FDadosRateio(dadosRateio), FCursoresProvisao(cursoresProvisao), FEstruturas(std::move(estruturas)) {}

double Util::GetPercentualRateio() {
  double rateio = 0, total = 0;
  for (const std::string& estrutura : pl::StrToStrArray(FEstruturas, ";")) {
    if (estrutura.empty()) continue;
    const TPercentualRateio p = CalcularValorPagoRateio(estrutura);
    // Values are added up before dividing, so larger structures weigh more: 300 of 1000 and 100 of
    // 600 give 400 / 1600 = 0.25, not the mean of 0.30 and 0.17.
    rateio += p.ValorRateio;
    total += p.ValorTotal;
  }
  double percentual = pl::Dividir(rateio, total);
  if (percentual == 0) percentual = TnMoxFuncoesProvisaoFeriasEmDias::GetPercentualRateioCentroCusto(FDadosRateio);
  // When neither source yields a percentage the share takes the whole, so the result is never 0.
  if (percentual == 0) percentual = 1;
  return percentual;
}

TPercentualRateio Util::CalcularValorPagoRateio(const std::string& estrutura) {
  TPercentualRateio r;
  pl::TnClientDataSet* ds = FCursoresProvisao.CurCalculoRateioRescCompl();
  if (ds == nullptr || !ds->Active()) return r;
  TFiltroTemporario filtro(*ds, "CODIGOESTRUT LIKE " + pl::ValorParaFiltro(pl::Variant(estrutura + "%")));
  const double centroCusto = Codigo(FDadosRateio.CodigoCentroCusto);
  const double outraEmpresa = Codigo(FDadosRateio.CodigoOutEmpEmp);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    if (pl::VarToIntDef(ds->FieldByName("TIPOEVENTO")->Value(), 0) != 1) continue;
    const double valor = ds->FieldByName("VALOREVENTO")->AsFloat();
    r.ValorTotal += valor;
    // Both codes have to agree, or the value enters only the total. A row and a share that both
    // lack a code match as 0 = 0.
    if (Codigo(ds->FieldByName("CODIGOCENTROCUSTO")->Value()) == centroCusto &&
        Codigo(ds->FieldByName("CODIGOOUTEMP")->Value()) == outraEmpresa)
      r.ValorRateio += valor;
  }
  return r;
}
