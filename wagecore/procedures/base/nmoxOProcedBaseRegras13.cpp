// Rules of the procedure base shared by the 13th-salary procedures: the
// discount of what an event already paid in the year, the advances paid
// during leaves and the test of a competence paid in another year.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

using container_busca::Localizar;

namespace {

// Columns of the earlier calculated events.
enum ColunaCalculoEvento : int { ceEstrut = 0, ceEvento = 1, ceCompet = 2, ceValor = 6, ceTipoCalc = 7, ceDataPgto = 8 };
// Columns of the vacation events.
enum ColunaFeriasEvento : int { feEstrut = 2, feInicioFerias = 4 };
// Columns of the union row.
constexpr int kSindMesAdto13 = 13;       // 14: earlier advances do not count
constexpr int kSindDescontaAdto13 = 14;  // "0": no second advance in the year
constexpr int kMesAdto13NaoConta = 14;
constexpr int kTipoAdto13 = 20;

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

bool Prefixo(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// An earlier 13th advance of the competence's year in the payroll results.
bool AdiantamentoAnteriorFolha(TCalculoContainer& c) {
  auto& ds = c.FcurCalculoEvento;
  if (!Tem(ds) || !ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(std::string("04.01"))})) return false;
  const int ano = pl::YearOf(c.FCompet);
  for (; !ds->Eof() && Prefixo(ds->Fields(ceEstrut)->AsString(), "04.01"); ds->Next()) {
    if (ds->FieldCount() <= ceDataPgto) return false;
    const pl::TField* pgto = ds->Fields(ceDataPgto);
    if (pl::YearOf(ds->Fields(ceCompet)->AsDateTime()) == ano && !pgto->IsNull() &&
        pgto->AsDateTime() < c.FDataPgto)
      return true;
  }
  return false;
}

// An earlier 13th advance of the competence's year paid with a vacation (a
// receipt of any month of the year, not only of the months the run reads).
bool AdiantamentoAnteriorFerias(TCalculoContainer& c) {
  bool achou = !c.Adto13FeriasNaoLevados().empty();
  const int ano = pl::YearOf(c.FCompet);
  container_linhas::PercorrerFuncionario(c, c.FcurFeriasEvento, [&](pl::TnClientDataSet& ds) {
    if (!achou && Prefixo(ds.Fields(feEstrut)->AsString(), "04.01") &&
        pl::YearOf(ds.Fields(feInicioFerias)->AsDateTime()) == ano)
      achou = true;
  });
  return achou;
}

// Latest competence of the company's 13th-advance calculations; 0 when none.
pl::TDateTime UltimaCompetAdto13(int empresa) {
  auto ds = pl::ExecutarSQL("Adto13Compet01", pl::Variant(empresa));
  const pl::TDateTime r = ds && !ds->IsEmpty() && !ds->Fields(0)->IsNull() ? ds->Fields(0)->AsDateTime() : 0;
  pl::DestruirSQL(ds);
  return r;
}

double SomarEstruturaNoAno(TCalculoContainer& c, const std::string& estrut) {
  auto& ds = c.FcurCalculoEvento;
  if (!Tem(ds) || !Localizar(ds, {pl::Variant(estrut)})) return 0;
  const int ano = pl::YearOf(c.FCompet);
  double r = 0;
  for (; !ds->Eof() && ds->Fields(ceEstrut)->AsString() == estrut; ds->Next())
    if (pl::YearOf(ds->Fields(ceCompet)->AsDateTime()) == ano) r += ds->Fields(ceValor)->AsFloat();
  return r;
}

}  // namespace

bool TmoxOProcedBase::DescontarValoresJaPagos13(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool conta = container_linhas::Int(c.curSindicato, kSindMesAdto13) != kMesAdto13NaoConta;
  if (conta && (AdiantamentoAnteriorFolha(c) || AdiantamentoAnteriorFerias(c)) &&
      pl::Trim(container_linhas::Texto(c.curSindicato, kSindDescontaAdto13)) == "0") {
    SetResultadoValor(0);
    SetResultadoBase(0);
    return false;
  }

  const std::string estrut = GetEstruturaEvento();
  auto& ds = c.FcurCalculoEvento;
  auto descontar = [&] {
    SetResultadoValor(pl::RoundValor(GetResultadoValor() - ds->Fields(ceValor)->AsFloat(), 2));
    if (c.FUtilMemCalc) MCDescontoPerCalc(ds->Fields(ceValor)->AsFloat());
  };
  auto mesmoEvento = [&] {
    return ds->Fields(ceEstrut)->AsString() == estrut && ds->Fields(ceEvento)->AsInteger() == ACodigoEvento;
  };
  if (c.EhConsultaEvento13() && c.FCodigoTipoCalc == kTipoAdto13) {
    // A consultation records nothing: discount the advances of the latest
    // advance competence's year, that competence itself excepted.
    const pl::TDateTime ultima = UltimaCompetAdto13(c.FCodigoEmpresa);
    const int ano = pl::YearOf(ultima);
    if (Tem(ds) && ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(estrut), pl::Variant(ACodigoEvento),
                                                       pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1))})) {
      for (; !ds->Eof() && mesmoEvento(); ds->Next()) {
        const pl::TDateTime compet = ds->Fields(ceCompet)->AsDateTime();
        if (compet == ultima || pl::YearOf(compet) != ano) break;
        descontar();
      }
    }
  } else {
    const int ano = pl::YearOf(c.FCompet);
    if (Tem(ds) && ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(estrut), pl::Variant(ACodigoEvento),
                                                       pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1))})) {
      for (; !ds->Eof() && mesmoEvento(); ds->Next()) {
        const pl::TDateTime compet = ds->Fields(ceCompet)->AsDateTime();
        if ((compet == c.FCompet && ds->Fields(ceTipoCalc)->AsInteger() != kTipoAdto13) ||
            pl::YearOf(compet) != ano)
          break;
        descontar();
      }
    }
  }
  SetResultadoValor(pl::RoundValor(GetResultadoValor() - VlrRebFerMesAdiant13(ACodigoEvento, estrut), 2));
  if (GetResultadoValor() < 0) SetResultadoValor(0);
  return true;
}

double TmoxOProcedBase::VlrRebFerMesAdiant13(int ACodigoEvento, const std::string& ACodigoEstrut) {
  // The advance the vacation receipts of the year paid with this event and
  // no earlier result holds yet (the results were discounted above): the
  // next advance is not due once it was paid (Lei 4.749/1965 art. 2). A
  // monthly payroll reads them from the results of their months.
  if (Container->FCodigoTipoCalc == tncfNormal) return 0;
  double valor = 0;
  for (const TAdto13Ferias* a : Container->Adto13FeriasNaoLevados())
    if (a->CodigoEvento == ACodigoEvento && a->CodigoEstrut == ACodigoEstrut) valor += a->Valor;
  return valor;
}

double TmoxOProcedBase::PegarValor13AdtoAcidenteTrabalho() { return SomarEstruturaNoAno(*Container, "04.06.01.03"); }

double TmoxOProcedBase::PegarValor13AdtoAfastServicoMilitar() {
  return SomarEstruturaNoAno(*Container, "04.08.01.03");
}

bool TmoxOProcedBase::EhAnoDiferente() {
  const TCalculoContainer& c = *Container;
  if (pl::YearOf(c.FCompet) == pl::YearOf(c.FDataPgto)) return false;
  if (pl::MonthOf(c.FCompet) != 12) return true;
  const int tipo = c.FCodigoTipoCalc;
  return !(tipo == tncfNormal || tipo == tncfFolhaDissidioColet || tipo == tncfRescisao);
}
