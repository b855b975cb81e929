/*
 * Computes a teacher's class-hour event in one of two ways, chosen by event column 43.
 * ChecarEventoLancamento supplies the minutes, as one reference for the event or as one per class
 * type. MontarBase then prices the event from the class-hour table, except in mode 2, where
 * ExecutarInterno takes the class value from the teacher's contract. In mode 1 ExecutarInterno
 * also cuts the reference down for admission, termination and vacation days. References are in
 * minutes, so both modes divide by 60 to reach the value. The search helpers leave the container's
 * cursors on the row found, and the lines after them read that row.
 */
#include "wagecore/procedures/nmoxOProced015.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackBusca.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Cursor columns are read by position, so a change in the column order of a cursor has to be
// followed here. The prefix tells the cursor: kEv the event, kFunc the employee, kProf the
// teacher's contract, kHoraAula the class-hour table, kFuncAula the teacher's own values, kEvAfast
// the leave events and kResc the termination.
constexpr int kEvModoHoraAula = 43;
constexpr int kFuncAdmissao = 4;
constexpr int kFuncFormaCalculo = 11;
constexpr int kFuncGrauInstr = 25;
constexpr int kProfValorAula = 9;
constexpr int kHoraAulaTipoAula = 1;
constexpr int kHoraAulaGrauInstr = 2;
constexpr int kHoraAulaValor = 3;
constexpr int kFuncAulaValor = 4;
constexpr int kEvAfastSituacao = 0;
constexpr int kEvAfastEventoAula = 1;
constexpr int kEvAfastEvento = 3;
constexpr int kRescComplementar = 2;
constexpr int kSitFaltas = 99;

// Structures of the class-type mode: situation, night hours, the maternity
// rule they need (0: none).
struct TEstruturaSituacao {
  std::string_view Estrut;
  int Situacao;
  bool Noturno;
  int AuxMatern;
};
constexpr std::array<TEstruturaSituacao, 23> kEstruturas = {{
    {"01.01.04.01", 1, false, 0},  {"01.01.05.01", 1, true, 0},   {"02.09.01.01", 3, false, 0},
    {"02.09.02.01", 3, true, 0},   {"02.09.01.02", 4, false, 0},  {"02.09.02.02", 4, true, 0},
    {"02.09.01.03", 5, false, 0},  {"02.09.02.03", 5, true, 0},   {"02.09.01.04", 6, false, 2},
    {"02.09.02.04", 6, true, 2},   {"02.09.01.05", 10, false, 0}, {"02.09.02.05", 10, true, 0},
    {"02.09.01.06", 11, false, 0}, {"02.09.02.06", 11, true, 0},  {"02.09.01.07", 99, false, 0},
    {"02.09.01.08", 14, false, 1}, {"02.09.02.08", 14, true, 1},  {"02.09.01.09", 8, false, 0},
    {"02.09.02.09", 8, true, 0},   {"02.09.01.10", 9, false, 0},  {"02.09.02.10", 9, true, 0},
    {"02.09.01.21", 26, false, 1}, {"02.09.02.21", 26, true, 1},
}};

// Structures whose hours the class-hour table prices.
constexpr std::array<std::string_view, 12> kEstruturasTabela = {
    "01.01.04.01", "02.09.01.01", "02.09.01.02", "02.09.01.03", "02.09.01.04", "02.09.01.05",
    "02.09.01.06", "02.09.01.07", "02.09.01.08", "02.09.01.09", "02.09.01.10", "02.09.01.21"};

std::string R(double v) { return pl::FloatToStr(v); }

}  // namespace

int TmoxOProced015::ModoHoraAula() { return Int(Container->FcurEvento, kEvModoHoraAula); }

// With FUtilCalcProfNovo set, the event goes straight to the base class. Without it, the
// employee's calculation form must be 2 or 3, FUtilCalcProf must be on and the event must be in
// mode 1; otherwise the event is refused before the base class does any work.
bool TmoxOProced015::CalcularEvento(int ACodigoEvento) {
  const TCalculoContainer& c = *Container;
  const int forma = Int(c.FcurFuncionario, kFuncFormaCalculo);
  if (!c.FUtilCalcProfNovo && !((forma == 2 || forma == 3) && c.FUtilCalcProf && ModoHoraAula() == 1))
    return false;
  return TmoxOProcedBase::CalcularEvento(ACodigoEvento);
}

void TmoxOProced015::AcumulaContratos(int ACodigoEvento, TnTipoSit ASituacao, bool ANoturno) {
  TCalculoContainer& c = *Container;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  // Every class type of the employee gets a reference, 0 when it has no hours in this situation,
  // so a figure from an earlier pass is overwritten.
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* e = nullptr;
    // The last argument asks for a record even when there is none yet, since e is used below with
    // no test.
    c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, e, true);
    const TDadosSituacao* h = GetHorasPreCalcTipoAula(ASituacao, contrato->CodigoProfTipoAula);
    const double minutos = h == nullptr ? 0 : ANoturno ? h->HorasNoturnas : h->HorasDiurnas;
    e->Referencia = minutos;
    if (c.FUtilMemCalc)
      m.AddMemCalc(0, std::to_string(contrato->CodigoProfTipoAula) + " - " + contrato->DescrTipoAula, minutos,
                   1, m.IdReferencia, 1, 1, 1);
  }
}

bool TmoxOProced015::ChecarEventoLancamento(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // Here the reference comes from the record already held for the event; with no record it becomes
  // 0, which also makes MontarBase skip the table price.
  if (!c.FUtilCalcProfNovo) {
    TDadosEvento* e = nullptr;
    SetResultadoReferencia(c.EncontrarEvento(ACodigoEvento, e, false) ? e->Referencia : 0);
    return true;
  }
  const std::string s = GetEstruturaEvento();
  for (const auto& x : kEstruturas) {
    if (x.Estrut != s || (x.AuxMatern != 0 && x.AuxMatern != c.FAuxMatern)) continue;
    AcumulaContratos(ACodigoEvento, static_cast<TnTipoSit>(x.Situacao), x.Noturno);
    return true;
  }
  return TmoxOProcedBase::ChecarEventoLancamento(ACodigoEvento);
}

void TmoxOProced015::MontarBase(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // Mode 2 needs no base here, because ExecutarInterno reads the class value from the contract.
  if (ModoHoraAula() == 2) return;
  CalcularTipos(ACodigoEvento);
  const std::string s = GetEstruturaEvento();
  // The table applies only to a positive reference, in the calculation without FUtilCalcProfNovo,
  // and to the listed structures. In other cases the base stays as CalcularTipos left it.
  if (!(GetResultadoReferencia() > 0 && c.FUtilCalcProf && !c.FUtilCalcProfNovo &&
        std::find(kEstruturasTabela.begin(), kEstruturasTabela.end(), s) != kEstruturasTabela.end()))
    return;
  int evento = ACodigoEvento;
  // A leave event is priced as the class event it belongs to.
  if (s != "01.01.04.01" &&
      pack_busca::LocalizarColunas(c.FcurEvAfastProf, {kEvAfastEvento}, {pl::Variant(ACodigoEvento)}))
    evento = Int(c.FcurEvAfastProf, kEvAfastEventoAula);
  // A missing or null education level is searched as an empty text, so the key still has both its
  // parts.
  const pl::TField* grau = container_linhas::Coluna(c.FcurFuncionario, kFuncGrauInstr);
  const pl::Variant grauInstr =
      grau && !grau->IsNull() ? pl::Variant(grau->AsString()) : pl::Variant(std::string());
  if (!container_busca::Localizar(c.FcurHoraAula, {pl::Variant(evento), grauInstr})) return;
  const double valorTabela = Num(c.FcurHoraAula, kHoraAulaValor);
  // The table value is set first and stays unless the teacher has a value of their own. That
  // second search takes class type and education level from the table row just found, so the order
  // of the two searches matters.
  SetResultadoBase(valorTabela);
  const bool doFuncionario = container_busca::Localizar(
      c.FcurFuncAula, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                       pl::Variant(Int(c.FcurHoraAula, kHoraAulaTipoAula)),
                       pl::Variant(Texto(c.FcurHoraAula, kHoraAulaGrauInstr))});
  if (doFuncionario) SetResultadoBase(Num(c.FcurFuncAula, kFuncAulaValor));
  if (c.FUtilMemCalc) {
    SetFormulaBase(doFuncionario ? "Campo Func. Valores Hora/Aula (Valor Hora)"
                                 : "Campo Valores Hora/Aula (Valor Hora)");
    SetCalculoBase(doFuncionario ? Texto(c.FcurFuncAula, kFuncAulaValor)
                                 : Texto(c.FcurHoraAula, kHoraAulaValor));
  }
}

// Searches both cursors with the same key of company, contract, structure and event.
// ExecutarInterno uses the answer to leave a launched event's hours whole in the admission month.
bool TmoxOProced015::EventoNoFixoOuVariavel(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::vector<pl::Variant> chave{pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                       pl::Variant(GetEstruturaEvento()), pl::Variant(ACodigoEvento)};
  return container_busca::Localizar(c.curEventoVariavel, chave) ||
         container_busca::Localizar(c.FcurEventoFixo, chave);
}

// The key ends with a column of the current termination, so a movement row that holds another
// value there does not count. A launched event keeps its hours whole in a short termination
// period.
bool TmoxOProced015::EventoNoMovimRescisao(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  return container_busca::Localizar(
      c.curRescisaoMovim,
      {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr), pl::Variant(GetEstruturaEvento()),
       pl::Variant(ACodigoEvento), pl::Variant(Int(c.curRescisao, kRescComplementar))});
}

double TmoxOProced015::ReferenciaAfastamentos(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurEvAfastProf;
  if (!container_busca::Aberto(ds) || ds->IsEmpty()) return 0;
  double soma = 0;
  // The field objects are fetched once and show the values of whichever row the cursor is on, so
  // they stay valid through the loop.
  const pl::TField* situacao = ds->Fields(kEvAfastSituacao);
  const pl::TField* eventoAula = ds->Fields(kEvAfastEventoAula);
  const pl::TField* evento = ds->Fields(kEvAfastEvento);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Keeps the leave events tied to this class event and drops situation 99, the absences. An
    // event that GetEvento does not find adds nothing.
    if (eventoAula->AsInteger() != ACodigoEvento || situacao->AsInteger() == kSitFaltas) continue;
    TDadosEvento* e = nullptr;
    if (c.GetEvento(evento->AsInteger(), e)) soma += e->Referencia;
  }
  // The cursor is shared through the container, so it goes back to the first row after the walk.
  ds->First();
  return soma;
}

bool TmoxOProced015::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const bool memoria = c.FUtilMemCalc;
  const int modo = ModoHoraAula();
  const std::string s = GetEstruturaEvento();
  if (modo == 2) {
    TEventoTipoAula* e = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, GetCodigoProfTipoAula(), e, true);
    e->ValorAula = Num(c.FcurFuncContratoProf, kProfValorAula);
    SetResultadoBase(e->ValorAula);
    // The reference is in minutes and the class value is per hour: 30.00 for 90 minutes gives 30 *
    // 90 / 60 = 45.00.
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 60);
  } else if (modo == 1) {
    const pl::TDateTime di = c.FDataInicial, df = c.FDataFinal;
    const pl::TDateTime da = Data(c.FcurFuncionario, kFuncAdmissao);
    const std::string tDI = pl::DateToStr(di), tDF = pl::DateToStr(df), tDA = pl::DateToStr(da);
    const int diasPeriodo = container_linhas::Dias(di, df);
    const int diasAdmissao = container_linhas::Dias(da, df);
    // The reference as it was before any proportion. Each formula below starts from r0, never from
    // a reference already reduced.
    const double r0 = GetResultadoReferencia();
    // Days of the 30-day month that count. The admission and termination branches lower it, and
    // the vacation step further down takes its days off what is left.
    double p = 30;
    // Sets the reference together with the texts that explain it, so that the calculation memory
    // shows the same formula that was applied.
    auto referencia = [&](double r, const std::string& formula, const std::string& calculo) {
      SetResultadoReferencia(r);
      if (!memoria) return;
      SetFormulaRefer(formula);
      SetCalculoRefer(calculo);
    };
    if (s == "01.01.04.01") {
      const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
      if (!rescisao) {
        // Only an admission inside the period with fewer than 30 days left is made proportional.
        // In a full period, 15 days from the admission turn 600 minutes into 600 / 30 * 15 = 300.
        if (da >= di && diasAdmissao < 30 && !EventoNoFixoOuVariavel(ACodigoEvento)) {
          if (diasPeriodo >= 30) {
            p = diasAdmissao;
            referencia(r0 / 30 * p, "(Referência / 30 * (Data Final - Data Admissão + 1))",
                       "(" + R(r0) + " / 30 * (" + tDF + " - " + tDA + " + 1))");
          } else {
            // A short period counts as 30 days less those before the admission.
            p = diasAdmissao - diasPeriodo + 30;
            // In a 28-day period with 14 days from the admission, p is 14 - 28 + 30 = 16, so 600
            // minutes become 320.
            referencia(
                r0 / 30 * p,
                "(Referência / 30 * (Data Final - Data Admissão + (31 - (Data Final - Data Inicial + 1))))",
                "(" + R(r0) + " / 30 * (" + tDF + " - " + tDA + " + (31 - (" + tDF + " - " + tDI +
                    " + 1))))");
          }
        }
      } else if (diasPeriodo < 30 && !EventoNoMovimRescisao(ACodigoEvento)) {
        p = diasPeriodo;
        const double afast = ReferenciaAfastamentos(ACodigoEvento);
        // Leave hours are added back before the proportion and taken off after it, so the days
        // worked are measured on the whole month. With 500 minutes, 100 of leave and 15 days: (500
        // + 100) / 30 * 15 - 100 = 200.
        if (afast != 0)
          referencia(((r0 + afast) / 30 * p) - afast,
                     "((Referência + Afastamentos)  / 30 * (Data Final - Data Inicial + 1)) - Afastamentos )",
                     "((" + R(r0) + " + " + R(afast) + ") / 30 * (" + tDF + " - " + tDI + " + 1)) - " +
                         R(afast) + ")");
        else
          referencia(r0 / 30 * p, "(Referência / 30 * (Data Final - Data Inicial + 1))",
                     "(" + R(r0) + " / 30 * (" + tDF + " - " + tDI + " + 1))");
      }
    }
    if ((s == "01.01.04.01" || s == "02.09.01.10") && c.FTemFerias && c.FDiasFeriasMes > 0)
      referencia(r0 / 30 * (p - c.FDiasFeriasMes),
                 "(Referência / 30 * (diferença entre o total de dias até/inclusive a data de demissão - "
                 "Dias Férias))",
                 "(" + R(r0) + " / 30 * (" + R(p) + " - " + R(c.FDiasFeriasMes) + "))");
    SetResultadoValor(GetResultadoBase() * GetResultadoReferencia() / 60);
  }
  if (memoria) {
    TipoFormulaValor(15);
    TipoCalculoValor(15);
  }
  IntegraValorAcrescentar(ACodigoEvento);
  // An event without value shows no base either. The test comes after IntegraValorAcrescentar, so
  // it sees the value as that call left it.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced015);
