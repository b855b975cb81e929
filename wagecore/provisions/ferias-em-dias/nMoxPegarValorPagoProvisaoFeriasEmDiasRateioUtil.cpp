/*
 * Adds up the event values of the apportioned rows that belong to one share. For each structure
 * prefix the container's shared cursor is narrowed to one employee and that prefix, walked from
 * first to last, and given back before the next prefix starts. Each row must pass a share test and
 * then a period test before its value is added. Since the prefixes are walked one by one, a row
 * matched by two of them counts twice.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDiasRateio.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"
#include "wagecore/provisions/DataPagamentoPeriodo.h"
#include "wagecore/provisions/ProventoDesconto.h"

using Util = TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil;

namespace {

// SetRange below passes a company and an employee, so these two fields must lead whichever index
// is active.
constexpr const char* kIndiceFuncionario = "CODIGOEMPRESA;CODIGOFUNCCONTR";

// Optional codes compared as values: a code without value equals only
// another one without value; numbers by value.
bool MesmoCodigo(const pl::Variant& a, const pl::Variant& b) {
  // A missing code and a stored 0 are different here, so the default 0 of the next line cannot
  // make them equal.
  if (a.IsClear() || b.IsClear()) return a.IsClear() && b.IsClear();
  return pl::VarToFloatDef(a, 0) == pl::VarToFloatDef(b, 0);
}

// The default -1 keeps text that is not a number from passing as zero.
bool ContemNumeroZero(const pl::Variant& v) { return !v.IsClear() && pl::VarToFloatDef(v, -1) == 0; }

// With a competence of 1 May, 1 January to 1 May pass and 2 May does not, so a date inside a month
// must first be brought to the month's first day.
bool NoAnoAteCompet(pl::TDateTime data, pl::TDateTime compet) {
  return data >= pl::StartOfTheYear(compet) && data <= compet;
}

bool ComecaCom(const std::string& texto, std::string_view prefixo) {
  return texto.compare(0, prefixo.size(), prefixo) == 0 && texto.size() >= prefixo.size();
}

// The cursor's index, filter and range as the step found them; given back
// when it is done, also on failure.
class TCursorRestrito {
 public:
  TCursorRestrito(pl::TnClientDataSet& ds, int codigoEmpresa, int codigoFuncContr, const std::string& filtro)
      : ds_(ds),
        indice_(ds.GetIndexFieldNames()),
        filtro_(ds.GetFilter()),
        filtrado_(ds.Filtered()) {
    // The closing ";" on both sides makes the match end at a field boundary: an index with further
    // fields after these two is kept, one whose second field merely begins with the same letters
    // is replaced.
    if (!ComecaCom(indice_ + ";", std::string(kIndiceFuncionario).append(";"))) ds_.SetIndexFieldNames(kIndiceFuncionario);
    ds_.SetRange({codigoEmpresa, codigoFuncContr}, {codigoEmpresa, codigoFuncContr});
    ds_.SetFilter(filtro);
    ds_.SetFiltered(true);
  }
  ~TCursorRestrito() {
    try {
      // The range goes before the index is switched back, because it was set on the index in use.
      // The cursor ends on its first record, not on the row where it stood. Exceptions stop here,
      // since one leaving a destructor ends the program.
      ds_.SetFiltered(false);
      ds_.CancelRange();
      ds_.SetFilter(filtro_);
      ds_.SetFiltered(filtrado_);
      if (ds_.GetIndexFieldNames() != indice_) ds_.SetIndexFieldNames(indice_);
      ds_.First();
    } catch (...) {
    }
  }
  TCursorRestrito(const TCursorRestrito&) = delete;
  TCursorRestrito& operator=(const TCursorRestrito&) = delete;

 private:
  pl::TnClientDataSet& ds_;
  std::string indice_;
  std::string filtro_;
  bool filtrado_;
};

}  // namespace

Util::TnMoxPegarValorPagoProvisaoFeriasEmDiasRateioUtil(const TnMoxDadosProvisaoFeriasEmDiasRateio& eventoRateio,
                                                         TCalculoContainer& container, std::string estruturas,
                                                         bool calculandoPagoINSS)
    : FEventoRateio(eventoRateio),
      FContainer(container),
      FEstruturas(std::move(estruturas)),
      FCalculandoPagoINSS(calculandoPagoINSS) {}

// An empty piece, as in "03.01.50;;03.02.50", is skipped because its pattern would be a bare "%",
// which matches every structure.
double Util::GetValorPago() {
  double valor = 0;
  for (const std::string& estrutura : pl::StrToStrArray(FEstruturas, ";"))
    if (!estrutura.empty()) valor += CalcularValorPagoRateio(estrutura);
  return valor;
}

double Util::CalcularValorPagoRateio(const std::string& estrutura) {
  pl::TnClientDataSet* ds = FContainer.FcurCalculoRateio.get();
  if (ds == nullptr || !ds->Active()) return 0;
  double valor = 0;
  TCursorRestrito restrito(*ds, FContainer.FCodigoEmpresa, FContainer.FCodigoFuncContr,
                           std::string("CODIGOESTRUT LIKE ").append(pl::ValorParaFiltro(pl::Variant(estrutura + "%"))));
  for (ds->First(); !ds->Eof(); ds->Next())
    if (ValidarCalculo()) valor += Calcular(estrutura);
  return valor;
}

double Util::Calcular(const std::string& estrutura) const {
  const pl::TnClientDataSet& ds = *FContainer.FcurCalculoRateio;
  const double valor = ds.FieldByName("VALOREVENTO")->AsFloat();
  if (EhProventoDesconto(pl::VarToIntDef(ds.FieldByName("TIPOEVENTO")->Value(), 0))) return valor;
  const std::string parte = pl::Trim(ds.FieldByName("CODIGOESTRUT")->AsString().substr(0, estrutura.size()));
  if (ComecaCom(parte, "98") || ComecaCom(parte, "99.02.01.03")) return valor;
  return 0;
}

bool Util::ValidarCalculo() {
  // The period test comes last because it can end in a database query, while the share tests read
  // values already in memory.
  return (ValidarCodigoOutraEmpresaECentroCusto() || ValidarValorOutraEmpresaECentroCusto()) && ValidarCompetEvento();
}

bool Util::ValidarCodigoOutraEmpresaECentroCusto() const {
  const pl::TnClientDataSet& ds = *FContainer.FcurCalculoRateio;
  // A missing other company equals 0 here, unlike the cost centre, where missing and 0 differ.
  const int outraEmpresa = pl::VarToIntDef(ds.FieldByName("CODIGOOUTEMP")->Value(), 0);
  const int outraEmpresaRateio = pl::VarToIntDef(FEventoRateio.CodigoOutEmpEmp, 0);
  return outraEmpresa == outraEmpresaRateio &&
         MesmoCodigo(ds.FieldByName("CODIGOCENTROCUSTO")->Value(), FEventoRateio.CodigoCentroCusto);
}

bool Util::ValidarValorOutraEmpresaECentroCusto() const {
  if (FCalculandoPagoINSS) return true;
  // A share with both codes stored as 0 takes the rows of every share; one whose codes are missing
  // does not.
  return ContemNumeroZero(FEventoRateio.CodigoOutEmpEmp) && ContemNumeroZero(FEventoRateio.CodigoCentroCusto);
}

// A December row fails the first test in a March competence, yet may still enter through its
// payment date in January.
bool Util::ValidarCompetEvento() { return ValidarCompetCalculoRateio() || ValidarDataPagamentoCalculoRateio(); }

bool Util::ValidarCompetCalculoRateio() const {
  return NoAnoAteCompet(FContainer.FcurCalculoRateio->FieldByName("COMPET")->AsDateTime(), FContainer.FCompet);
}

// With a complementary termination paid now while the dismissal lies in
// another month, a row counts when its own calculation period was paid in
// the year up to the competence.
bool Util::ValidarDataPagamentoCalculoRateio() {
  const pl::TnClientDataSet* eventos = FContainer.FcurCalculoEvento.get();
  if (eventos == nullptr || !eventos->Active() || eventos->IsEmpty()) return false;
  const pl::TnClientDataSet& ds = *FContainer.FcurCalculoRateio;
  const pl::TDateTime pgto = DataPagamentoPeriodoCalculo(
      FContainer, pl::Trim(ds.FieldByName("CODIGOESTRUT")->AsString()), ds.FieldByName("COMPET")->AsDateTime(),
      pl::VarToIntDef(ds.FieldByName("CODIGOPERCALCULO")->Value(), 0));
  // Taking the payment to its month's first day lets one of 20 May count for a competence of 1
  // May.
  if (pgto <= 0 || !NoAnoAteCompet(pl::StartOfTheMonth(pgto), FContainer.FCompet)) return false;
  // The empty optional means not asked yet, so an answer of false is also kept for the following
  // rows.
  if (!FDemitidoOutroMesComplementar)
    FDemitidoOutroMesComplementar = TnMoxFuncoesProvisaoFeriasEmDias::IsFuncDemitidoNormalComplementarMesDiferenca(FContainer);
  return *FDemitidoOutroMesComplementar;
}
