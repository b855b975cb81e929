// The check that a monthly payroll discounts the salary advances paid in its
// competence: an advance recorded by a salary-advance calculation (type 8)
// of the competence, with no event of the monthly payroll that discounts
// that kind of advance, would be paid a second time in the net pay; the
// contract is stopped with a message naming it and the missing event. A
// termination does the same with the 13th's advance paid in the year, and
// December's payroll with the difference of a 13th not calculated yet.
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// A kind of advance: the structure of the event that pays it in the advance
// calculation, and the structures of the monthly-payroll events that discount it.
struct TTipoAdiantamento {
  const char* estruturaPaga;
  std::vector<std::string> estruturasDesconto;
  const char* descricaoDesconto;
};

const std::vector<TTipoAdiantamento>& TiposAdiantamento() {
  static const std::vector<TTipoAdiantamento> tipos = {
      {"01.02.01", {"01.02.02", "01.02.03"},
       "desconto do adiantamento salarial (estrutura 01.02.02, valor bruto, ou 01.02.03, valor líquido)"},
      {"01.02.05", {"01.02.06"}, "desconto do adiantamento por vales (estrutura 01.02.06)"},
  };
  return tipos;
}

bool ComecaCom(const std::string& texto, const std::string& inicio) { return texto.rfind(inicio, 0) == 0; }

// 1234.5 -> "1234,50".
std::string Valor(double v) {
  char texto[64];
  std::snprintf(texto, sizeof texto, "%.2f", v);
  std::string s = texto;
  for (char& ch : s)
    if (ch == '.') ch = ',';
  return s;
}

// The columns of the earlier results the checks read (the calculation type
// is not in every run's text).
struct TColunasAnteriores {
  const pl::TField *Estrut, *Evento, *Compet, *Valor, *TipoCalc;
  explicit TColunasAnteriores(pl::TnClientDataSet& ds)
      : Estrut(ds.FieldByName("CodigoEstrut")),
        Evento(ds.FieldByName("CodigoEvento")),
        Compet(ds.FieldByName("Compet")),
        Valor(ds.FieldByName("ValorEvento")),
        TipoCalc(ds.FindField("CodigoTipoCalc")) {}
};

// The first event and the total of the earlier results, not 0, that `paga`
// takes as paid.
struct TPago {
  int Evento = 0;
  double Valor = 0;
};
template <class F>
TPago SomarPago(pl::TnClientDataSet& ds, F&& paga) {
  const TColunasAnteriores col(ds);
  TPago r;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    if (col.Valor->AsFloat() == 0 || !paga(col)) continue;
    if (r.Evento == 0) r.Evento = col.Evento->AsInteger();
    r.Valor += col.Valor->AsFloat();
  }
  ds.First();
  return r;
}

// " \"description\"" of an event of the run, or nothing.
std::string DescricaoEvento(TCalculoContainer& c, int evento) {
  if (!container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(evento)})) return {};
  const pl::TField* f = c.FCloneCurEvento->FindField("DESCREVENTO");
  return f != nullptr ? " \"" + f->AsString() + "\"" : std::string();
}

}  // namespace

const std::set<std::string>& TmoxOCalculo::EstruturasEventosFolhaMensal(int codigoEmpresa) {
  auto achou = FEstruturasFolhaMensal.find(codigoEmpresa);
  if (achou != FEstruturasFolhaMensal.end()) return achou->second;
  std::set<std::string>& estruturas = FEstruturasFolhaMensal[codigoEmpresa];
  auto ds = ExecutarSQL(
      "select distinct E.CODIGOESTRUT from EVENTO E "
      "join EVENTOTIPOCALC T on T.CODIGOEVENTO = E.CODIGOEVENTO and T.CODIGOTIPOCALC = 1 "
      "join EVENTOEMP EE on EE.CODIGOEVENTO = E.CODIGOEVENTO and EE.CODIGOEMPRESA = :CODIGOEMPRESA "
      "and EE.STATUS = 1 where E.CODIGOESTRUT like '01.02.%'",
      "EstruturasDescontoAdiantamento", pl::Variant(codigoEmpresa), true, false);
  for (ds->First(); !ds->Eof(); ds->Next()) estruturas.insert(ds->Fields(0)->AsString());
  return estruturas;
}

void TmoxOCalculo::ValidarDescontoAdiantamento() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal || c.FCalculandoProvisao) return;
  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  if (ds == nullptr || !ds->Active() || ds->IsEmpty()) return;
  for (const TTipoAdiantamento& tipo : TiposAdiantamento()) {
    const TPago pago = SomarPago(*ds, [&](const TColunasAnteriores& l) {
      return ComecaCom(l.Estrut->AsString(), tipo.estruturaPaga) && l.TipoCalc != nullptr &&
             l.TipoCalc->AsInteger() == tncfAdiantSal &&
             std::floor(l.Compet->AsDateTime()) == std::floor(c.FCompet);
    });
    if (pago.Evento == 0) continue;
    bool temDesconto = false;
    for (const std::string& e : EstruturasEventosFolhaMensal(c.FCodigoEmpresa))
      for (const std::string& d : tipo.estruturasDesconto)
        if (ComecaCom(e, d)) temDesconto = true;
    if (temDesconto) continue;
    throw pl::Exception(
        "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
        ": recebeu adiantamento na competência " + pl::FormatDateTime("mm/yyyy", c.FCompet) + " (evento " +
        std::to_string(pago.Evento) + DescricaoEvento(c, pago.Evento) + ", " + Valor(pago.Valor) +
        "), mas a folha mensal da empresa não tem evento de " + tipo.descricaoDesconto +
        ". O cálculo do contrato foi interrompido para não pagar o adiantamento de novo; cadastre o "
        "evento de desconto na folha mensal (tipo de cálculo 1) e na empresa.");
  }
}

void TmoxOCalculo::ValidarDescontoAdiantamento13Rescisao() {
  TCalculoContainer& c = *FContainer;
  const int tipo = c.FCodigoTipoCalc;
  // The termination's own pass, not the recalculation of its vacation receipts.
  if ((tipo != tncfRescisao && tipo != tncfRescisaoCompl) || c.FRescisao13 != "Proporc" ||
      c.FCalculandoProvisao || c.FCalculandoReciboFeriasResc)
    return;
  // The advance the year's calculations recorded and the vacation receipts
  // paid (Lei 4.749/1965 art. 3: the termination's 13th discounts it).
  const int ano = pl::YearOf(c.FCompet);
  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  TPago pago;
  if (ds != nullptr && ds->Active() && !ds->IsEmpty())
    pago = SomarPago(*ds, [&](const TColunasAnteriores& l) {
      return ComecaCom(l.Estrut->AsString(), "04.01.01.01") && pl::YearOf(l.Compet->AsDateTime()) == ano;
    });
  for (const TAdto13Ferias* a : c.Adto13FeriasNaoLevados()) {
    if (!ComecaCom(a->CodigoEstrut, "04.01.01.01")) continue;
    if (pago.Evento == 0) pago.Evento = a->CodigoEvento;
    pago.Valor += a->Valor;
  }
  if (pago.Evento == 0) return;
  // An event of the discount the termination calculates (a complementary
  // termination takes the termination's events).
  const auto doTipo = [&](int codigo, int t) {
    return container_busca::Localizar(c.FcurEventoTipoCalc, {pl::Variant(codigo), pl::Variant(t)});
  };
  pl::TnClientDataSet* eventos = c.FCloneCurEvento.get();
  if (eventos != nullptr && eventos->Active()) {
    const pl::TField* e = eventos->FieldByName("CODIGOEVENTO");
    const pl::TField* s = eventos->FieldByName("CODIGOESTRUT");
    for (eventos->First(); !eventos->Eof(); eventos->Next())
      if (ComecaCom(s->AsString(), "04.01.01.02") &&
          (doTipo(e->AsInteger(), tipo) ||
           (tipo == tncfRescisaoCompl && doTipo(e->AsInteger(), tncfRescisao))))
        return;
  }
  throw pl::Exception(
      "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
      ": recebeu o adiantamento do 13º salário em " + std::to_string(ano) + " (evento " +
      std::to_string(pago.Evento) + DescricaoEvento(c, pago.Evento) + ", " + Valor(pago.Valor) +
      "), mas a rescisão não tem evento de desconto do adiantamento do 13º salário (estrutura "
      "04.01.01.02). O cálculo do contrato foi interrompido para não pagar o adiantamento de novo; "
      "cadastre o evento de desconto na rescisão (tipo de cálculo 60).");
}

void TmoxOCalculo::ValidarDiferenca13Calculado() {
  TCalculoContainer& c = *FContainer;
  if (c.FCodigoTipoCalc != tncfNormal || c.FCalculandoProvisao || c.FSimulado != 0 ||
      pl::MonthOf(c.FCompet) != 12)
    return;
  // A difference of the 13th the payroll calculated (procedure 043, the 13th's
  // complement's events December's payroll takes).
  pl::TnClientDataSet* eventos = c.FCloneCurEvento.get();
  if (eventos == nullptr || !eventos->Active()) return;
  int diferenca = 0;
  for (eventos->First(); !eventos->Eof() && diferenca == 0; eventos->Next()) {
    TDadosEvento* e = nullptr;
    if (eventos->FieldByName("CODIGOPROCED")->AsInteger() == 43 &&
        ComecaCom(eventos->FieldByName("CODIGOESTRUT")->AsString(), "04.03") &&
        c.GetEvento(eventos->FieldByName("CODIGOEVENTO")->AsInteger(), e) && e->Valor != 0)
      diferenca = eventos->FieldByName("CODIGOEVENTO")->AsInteger();
  }
  if (diferenca == 0) return;
  // The contract's 13th of the year, already calculated.
  const int ano = pl::YearOf(c.FCompet);
  pl::TnClientDataSet* ds = c.FcurCalculoEvento.get();
  if (ds != nullptr && ds->Active() && !ds->IsEmpty()) {
    const TPago pago = SomarPago(*ds, [&](const TColunasAnteriores& l) {
      return l.TipoCalc != nullptr &&
             (l.TipoCalc->AsInteger() == tncfDecTerSal || l.TipoCalc->AsInteger() == tncfDecTerSalMesDif) &&
             pl::YearOf(l.Compet->AsDateTime()) == ano;
    });
    if (pago.Evento != 0) return;
  }
  // The difference is what the 13th paid short of the average (Decreto
  // 57.155/1965 art. 2 sole paragraph): before the 13th there is none, and
  // paying the whole average here would pay it again with the 13th.
  std::string periodos;
  auto ps = ExecutarSQL(
      "select CODIGOPERCALCULO from PERIODOCALCULO where CODIGOEMPRESA = :CODIGOEMPRESA "
      "and CODIGOTIPOCALC in (21, 23) and COMPET between :INICIO and :FIM order by COMPET, CODIGOPERCALCULO",
      "PeriodosDecimoTerceiro",
      pl::VarArrayOf({c.FCodigoEmpresa, pl::Variant::FromDate(pl::EncodeDate(ano, 1, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(ano, 12, 1))}),
      true, false);
  for (ps->First(); !ps->Eof(); ps->Next())
    periodos += (periodos.empty() ? "" : ", ") + ps->Fields(0)->AsString();
  const std::string onde =
      periodos.empty()
          ? "a empresa não tem período do 13º salário (tipo 21) de " + std::to_string(ano) +
                ": crie-o e calcule-o antes da folha de dezembro"
          : std::string("calcule antes o 13º salário do contrato (") +
                (periodos.find(',') == std::string::npos ? "período de cálculo " : "períodos de cálculo ") +
                periodos + ") e depois a folha de dezembro";
  throw pl::Exception(
      "Contrato " + std::to_string(c.FCodigoFuncContr) + " da empresa " + std::to_string(c.FCodigoEmpresa) +
      ": a folha de " + pl::FormatDateTime("mm/yyyy", c.FCompet) +
      " paga a diferença do 13º salário ao que ele pagou (evento " + std::to_string(diferenca) +
      DescricaoEvento(c, diferenca) + "), mas o 13º salário de " + std::to_string(ano) +
      " do contrato ainda não foi calculado. O cálculo do contrato foi interrompido para não pagar a "
      "média do 13º duas vezes; " +
      onde + ".");
}
