/*
 * Totals the employee's resilição rows that belong to the payroll event being calculated. The
 * event's structure selects a condition on the row's structure code, and a row must also have the
 * right class type and a date in the period. For most structures a first walk finds out whether
 * such a row exists, the class-type description is then written and cleared, and a second walk
 * adds the values. The conditions read the current row of one shared cursor, so they have a
 * meaning only inside a walk.
 */
#include "wagecore/procedures/nmoxOProced038.h"

#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {

// Resilição event rows.
constexpr int kReEstrut = 2, kReEvento = 3, kReTipoAula = 4, kReBase = 7, kReValor = 9, kReData = 11;
constexpr int kProfTipoAula = 2;  // teacher contract: class type
constexpr int kEvCodigo = 1, kEvDescricao = 42;

}  // namespace

// The visitor returns true to go on and false to stop. The walk starts at the row found for the
// employee and ends at the first row of another one, so it relies on an employee's rows being
// adjacent. With no row found the visitor is not called.
template <class F>
void TmoxOProced038::PercorrerLinhas(F&& AVisitar) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurResilicaoEvento;
  if (!container_busca::Localizar(ds, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)}))
    return;
  for (; !ds->Eof() && c.MesmoFuncionario(*ds, 0, 1); ds->Next())
    if (!AVisitar()) break;
}

bool TmoxOProced038::LinhaDoPeriodo(int ACodigoProfTipoAula) {
  TCalculoContainer& c = *Container;
  // The time of day is dropped on both sides, so a row stamped 14:00 on the last day of the period
  // still falls inside it.
  const pl::TDateTime data = pl::DateOf(Data(c.FcurResilicaoEvento, kReData));
  return Int(c.FcurResilicaoEvento, kReTipoAula) == ACodigoProfTipoAula &&
         data >= pl::DateOf(c.FDataInicial) && data <= pl::DateOf(c.FDataFinal);
}

void TmoxOProced038::VerificarRegistroNaResilicao(const TCondicao& ACondicao) {
  // Once a match is known, further checks cost no walk. This lets several conditions be tested in
  // turn, with the flag meaning that at least one of them matched.
  if (FTemResilicao) return;
  PercorrerLinhas([&] {
    if (LinhaDoPeriodo(GetCodigoProfTipoAula()) && ACondicao()) FTemResilicao = true;
    return !FTemResilicao;
  });
}

// Has to run after the checks, which set the flag, and before ProcessarValores, so that the
// description heads the detail lines. The description is cleared even when nothing matched.
void TmoxOProced038::AjustarDescrTipoAula() {
  if (FTemResilicao && Container->FUtilMemCalc) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.AddMemCalc(0, GetDescrTipoAula(), 0, 0, m.IdValor);
  }
  // The lines that follow carry no class-type suffix.
  SetDescrTipoAula("");
}

int TmoxOProced038::PegarOperacao(int ASinal) {
  if (Texto(Container->FcurResilicaoEvento, kReEstrut) == "01.01.18.02" &&
      GetEstruturaEvento() == "06.01.01.01")
    return -1;
  return ASinal;
}

void TmoxOProced038::ProcessarValores(const TCondicao& ACondicao, int ASinal) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurResilicaoEvento;
  PercorrerLinhas([&] {
    // Returning true here skips the row without ending the walk.
    if (!LinhaDoPeriodo(GetCodigoProfTipoAula()) || !ACondicao()) return true;
    const int op = PegarOperacao(ASinal);
    const double valor = Num(ds, kReValor);
    SetResultadoValor(GetResultadoValor() + valor * op);
    SetResultadoBase(Num(ds, kReBase));
    FTemResilicao = true;
    const int evento = Int(ds, kReEvento);
    // The code is compared again after the search, so a description is written only from the
    // event's own row.
    if (c.FUtilMemCalc && container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(evento)}) &&
        Int(c.FCloneCurEvento, kEvCodigo) == evento) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      m.AddMemCalc(evento, std::to_string(evento) + " - " + Texto(c.FCloneCurEvento, kEvDescricao), valor,
                   op < 1 ? 2 : 1, m.IdValor);
    }
    return true;
  });
}

// Unlike ProcessarValores, this adds up the base as well as the value, takes the class type from
// the teacher's contract row and writes no memory lines.
void TmoxOProced038::SomarINSS(const char* AEstrutura) {
  TCalculoContainer& c = *Container;
  auto& ds = c.FcurResilicaoEvento;
  const int tipoAula = Int(c.FcurFuncContratoProf, kProfTipoAula);
  PercorrerLinhas([&] {
    if (LinhaDoPeriodo(tipoAula) && Texto(ds, kReEstrut) == AEstrutura) {
      SetResultadoBase(GetResultadoBase() + Num(ds, kReBase));
      SetResultadoValor(GetResultadoValor() + Num(ds, kReValor));
    }
    return true;
  });
}

bool TmoxOProced038::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  // The flag is a member and keeps its value between calls; left set, it would make the checks
  // return without looking at this event's rows.
  FTemResilicao = false;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == tncfNormal || tipo == 5 || tipo == 6 || tipo == tncfFolhaCompl || tipo == tncfRescisao ||
      tipo == tncfRescisaoCompl) {
    auto& ds = c.FcurResilicaoEvento;
    auto estrut = [&] { return Texto(ds, kReEstrut); };
    auto comeca = [&](const char* p) { return estrut().starts_with(p); };
    auto abaixo5000 = [&] { return Int(ds, kReEvento) < 5000; };
    // The text pointer is captured by copy because the condition outlives the call that builds it;
    // the callers pass literals, which stay valid.
    auto igual = [&](const char* s) { return TCondicao([=, &ds] { return Texto(ds, kReEstrut) == s; }); };
    const TCondicao mensais = [&] { return (comeca("01") || comeca("02")) && abaixo5000(); };
    const TCondicao decimo = [&] { return comeca("05.12") && abaixo5000(); };
    const TCondicao ferias = [&] { return (comeca("05.10") || comeca("05.11")) && abaixo5000(); };
    const TCondicao contribSind = igual("97.01.01"), contribConfed = igual("97.01.02"),
                    taxaAssist = igual("97.01.03"), mensalSind = igual("97.01.04"),
                    reverSalarial = igual("97.01.05"), valorPagos = igual("01.01.16.09");
    auto uma = [&](const TCondicao& cond) {
      VerificarRegistroNaResilicao(cond);
      AjustarDescrTipoAula();
      ProcessarValores(cond, 1);
    };
    const std::string s = GetEstruturaEvento();
    if (s == "06.01.01.01")
      uma(mensais);
    else if (s == "06.02.01.01")
      uma(decimo);
    else if (s == "06.03.01.01")
      uma(ferias);
    else if (s == "06.04.02.02")
      uma(contribSind);
    else if (s == "06.04.02.03")
      uma(contribConfed);
    else if (s == "06.04.02.04")
      uma(taxaAssist);
    else if (s == "06.04.02.05")
      uma(mensalSind);
    else if (s == "06.04.02.06")
      uma(reverSalarial);
    else if (s == "06.04.01.01") {
      // Pointers avoid copying the conditions, which are locals that live until the end of the
      // method.
      const std::vector<const TCondicao*> descontos = {&contribSind, &contribConfed, &taxaAssist, &mensalSind,
                                                       &reverSalarial};
      for (const TCondicao* cond : descontos) VerificarRegistroNaResilicao(*cond);
      VerificarRegistroNaResilicao(valorPagos);
      // Called once for all six conditions, so a single description line precedes the whole group.
      // With 1000 paid and charges of 30 and 20, the result is 950.
      AjustarDescrTipoAula();
      // The net amount paid less the union charges.
      for (const TCondicao* cond : descontos) ProcessarValores(*cond, -1);
      ProcessarValores(valorPagos, 1);
    } else if (s == "06.04.02.07")
      SomarINSS("98.02.01");
    else if (s == "06.04.02.08")
      SomarINSS("98.02.04");
  }
  IntegraValorAcrescentar(ACodigoEvento);
  // Tested after IntegraValorAcrescentar, on the final value, so an event that ends at zero
  // carries no base, even when amounts cancelled each other.
  if (GetResultadoValor() == 0) SetResultadoBase(0);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced038);
