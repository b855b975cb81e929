// Whether an event applies to the current employee in this calculation:
// calculation type, 13th-salary and termination rules, contract type,
// situations, selections and the vacation and resilição structures.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPredicados.h"

using container_busca::Localizar;
using container_linhas::Bool;
using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

// The fold expands to a chain of comparisons, so Um(tipo, 50, 52) is true for 50 or 52 and false
// for anything else.
template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}

// Compares whole strings. To test a prefix, callers pass text already cut to length, such as the
// first five characters.
bool UmTexto(std::string_view s, std::initializer_list<std::string_view> valores) {
  for (auto v : valores)
    if (s == v) return true;
  return false;
}

// Columns of the employee cursor.
enum ColunaFuncionario : int { cfSindicato = 3, cfTipoContrato = 6, cfRecebe13Sal = 15 };
// Columns of the vacation receipt cursor.
enum ColunaRecibo : int {
  // These are field positions, so a change in the column order of the receipt cursor has to be
  // repeated here.
  crSeq = 6,
  crPagaAdto13 = 10,
  crDataPgto = 14,
  crPagaEventoFerias = 23,
  crPagaEventoAbono = 24,
  crPercentual = 30
};
// Kinds of selection.
enum TipoSelecao : int {
  // The numbers are compared with column 1 of the selection row and must keep these values.
  tsFuncionario = 1,
  tsEmpresa = 2,
  tsSindicato = 3,
  tsCargo = 4,
  tsOrganograma = 5,
  tsOutraEmpresa = 6,
  tsEscala = 7
};

// True when the event is registered for the given calculation type. The type is a parameter
// because _CalcularEvento also asks about types other than the running one.
bool Existe(TCalculoContainer& c, int evento, int tipoCalc) {
  return Localizar(c.FcurEventoTipoCalc, {pl::Variant(evento), pl::Variant(tipoCalc)});
}

}  // namespace

// Returns the first non-null selection code among the rows sharing the three-part key, and 0 if
// there is none. Rows with the same key must be adjacent, since the first different one ends the
// search.
int GetCodigoSelecaoSintetico(TCalculoContainer& c, int AChave1, int AChave2, const std::string& AChave3) {
  auto& ds = c.FcurOrganSelecao;
  if (!Tem(ds)) return 0;
  if (!Localizar(ds, {pl::Variant(AChave1), pl::Variant(AChave2), pl::Variant(AChave3)})) return 0;
  while (!ds->Eof() && ds->Fields(0)->AsInteger() == AChave1 && ds->Fields(1)->AsInteger() == AChave2 &&
         ds->Fields(2)->AsString() == AChave3) {
    if (!ds->Fields(3)->IsNull()) return ds->Fields(3)->AsInteger();
    ds->Next();
  }
  return 0;
}

namespace {

// The event's selections admit the employee.
bool SelecoesAdmitem(TmoxOProcedBasePack& p, TCalculoContainer& c, int evento) {
  // An event with no selections is open to everyone.
  if (!Tem(c.FcurEventoSelecao) || !Localizar(c.FcurEventoSelecao, {pl::Variant(evento)})) return true;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);
  bool r = true;
  auto& es = c.FcurEventoSelecao;
  // The selections combine as "and": the first one that refuses the employee ends the loop with
  // false.
  while (r && !es->Eof() && es->Fields(0)->AsInteger() == evento) {
    const int selecao = es->Fields(1)->AsInteger();
    // The cursor moves on before the row is judged because several paths below use continue;
    // selecao was read beforehand for that reason.
    es->Next();
    // A selection code without a row in FcurSelecao is ignored and does not refuse the employee.
    if (!Localizar(c.FcurSelecao, {pl::Variant(selecao)})) continue;
    const int tipo = Int(c.FcurSelecao, 1);
    // An including selection admits those who match; an excluding one admits those who do not. If
    // column 2 is neither 1 nor 2, both flags are false and the employee is refused either way.
    const bool inc = Int(c.FcurSelecao, 2) == 1;
    const bool exc = Int(c.FcurSelecao, 2) == 2;
    bool casa = false;
    switch (tipo) {
      case tsFuncionario:
        casa = Localizar(c.FcurFuncSelecao, {empresa, contrato, pl::Variant(selecao)});
        break;
      case tsEmpresa:
        if (Localizar(c.FcurEmpresaSelecao, {empresa, pl::Variant(selecao)})) {
          // A null column 2 makes the selection cover the whole company. Otherwise a second search
          // must also match column 3 of the employee's local row.
          casa = c.FcurEmpresaSelecao->Fields(2)->IsNull() ||
                 Localizar(c.FcurEmpresaSelecao,
                           {empresa, pl::Variant(selecao), pl::Variant(Int(c.FcurFuncLocal, 3))});
        }
        break;
      case tsSindicato:
        casa = Localizar(c.FcurSindSelecao,
                         {pl::Variant(Int(c.FcurFuncionario, cfSindicato)), pl::Variant(selecao)});
        break;
      case tsCargo:
        casa = Tem(c.FcurFuncCargo) && Int(c.FcurFuncCargo, 3) == selecao;
        break;
      case tsOrganograma: {
        // The organogram row's own code comes first. Only when it is zero or negative is a code
        // looked up by the row's three key columns.
        int codigo = Int(c.FcurOrganograma, 12);
        if (codigo <= 0 && Tem(c.FcurOrganograma))
          codigo = GetCodigoSelecaoSintetico(c, Int(c.FcurOrganograma, 0), Int(c.FcurOrganograma, 1),
                                             Texto(c.FcurOrganograma, 2));
        casa = Tem(c.FcurOrganograma) && codigo == selecao;
        break;
      }
      case tsOutraEmpresa: {
        // Without rateio this kind refuses at once. The break leaves only the switch, and the
        // tsOutraEmpresa test after it keeps the result from being overwritten.
        if (!c.FUtilRateio) {
          r = false;
          break;
        }
        bool linhas = false;
        // Starts as refused and stops judging once a rateio row admits, so one suitable row is
        // enough. FcurFuncOutraEmp is consulted only if there were no rateio rows, and with no
        // rows in either the employee stays refused.
        r = false;
        container_linhas::PercorrerFuncionario(c, c.FcurFuncRateio, [&](pl::TnClientDataSet& ds) {
          if (r) return;
          linhas = true;
          const bool m =
              Localizar(c.FcurOutraEmpEmp, {empresa, ds.Fields(2)->AsVariant(), pl::Variant(selecao)});
          r = m ? inc : exc;
        });
        if (!linhas) {
          container_linhas::PercorrerFuncionario(c, c.FcurFuncOutraEmp, [&](pl::TnClientDataSet& ds) {
            const bool m =
                Localizar(c.FcurOutraEmpEmp, {empresa, ds.Fields(4)->AsVariant(), pl::Variant(selecao)});
            r = m ? inc : exc;
          });
        }
        // Continues the while loop, because r already holds the verdict here and casa was not
        // used.
        continue;
      }
      case tsEscala:
        casa = Tem(c.FcurEscala) && Int(c.FcurEscala, 9) == selecao;
        break;
      default:
        // Kinds outside the list have no effect on the verdict.
        continue;
    }
    if (tipo == tsOutraEmpresa) continue;
    r = casa ? inc : exc;
  }
  return r;
}

}  // namespace

// Decides in stages, with a return as soon as one refuses: 13th salary, calculation type,
// termination situations, contract type, situations and selections. After these, the vacation and
// resilição checks may restore an event refused by the vacation rule, and the last block of vetoes
// has the final say.
bool TmoxOProcedBasePack::_CalcularEvento(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const std::string& estrut = FEstruturaEvento;
  const std::string p5 = estrut.substr(0, 5), p2 = estrut.substr(0, 2), p8 = estrut.substr(0, 8);
  const int tipo = c.FCodigoTipoCalc;
  const bool dissidio = c.FCodigoSindDissidioEmp > 0;
  const pl::Variant empresa(c.FCodigoEmpresa), contrato(c.FCodigoFuncContr);
  // A situation counts only if it has a record and that record's TipoSit is above zero.
  auto teveSituacao = [&](TnTipoSit s) {
    TDadosSituacao* d = FGetHorasPreCalc(s);
    return d != nullptr && d->TipoSit > 0;
  };

  const TInformAvos avos = FPegarAvosCalculado();
  bool r = true;
  if (tipo == 15 && (estrut == "03.01.51.02" || estrut == "03.02.51.02")) return false;

  if (p2 == "04" || UmTexto(p5, {"05.12", "05.13", "05.14", "05.15", "05.16", "05.21", "05.22"}) ||
      estrut == "97.02.03" || estrut == "97.02.04")
    r = Bool(c.FcurFuncionario, cfRecebe13Sal);

  // An existing FcurFunc13 row refuses the 04.01 structures in these types. The inconsistency is
  // reported only when a warning manager is present, but the refusal happens regardless.
  if (Um(tipo, 1, 5, 6, 7) && p5 == "04.01" && Localizar(c.FcurFunc13, {empresa, contrato})) {
    if (c.FGerenteAviso)
      c.FGerenteAviso->AddInconsistencia(
          "Funcionário já possui 13º Salário calculado em mês diferente de dezembro, Período de Cálculo : " +
              Texto(c.FcurFunc13, 2) + ".",
          c.FCodigoEmpresa, c.FCodigoFuncContr);
    r = false;
  }
  if (!r) return false;

  // Type 7 with a dissídio skips the registration test, so r stays true and the fallbacks below
  // are not tried.
  if (!(tipo == 7 && dissidio)) r = Existe(c, ACodigoEvento, tipo);

  if (!r) {
    if (Um(tipo, 1, 5, 6, 7, 15, 60, 61)) {
      const int mes = pl::MonthOf(c.FCompet);
      // The order of this chain decides which registration counts. Structure 97.05.04 in type 1 is
      // tested against 50 alone, although the vacation branch further down lists it too; 97.02.04
      // reaches that branch only in types 60 and 61.
      if (tipo == 1 && estrut == "97.05.04") {
        r = Existe(c, ACodigoEvento, 50);
      } else if ((p5 == "04.01" || estrut == "97.02.04") && estrut != "04.01.01.02" && !Um(tipo, 60, 61)) {
        r = Existe(c, ACodigoEvento, 20);
      } else if ((UmTexto(p5, {"04.02", "04.04", "04.05", "04.06", "04.07"}) ||
                  UmTexto(estrut, {"97.02.03", "98.02.04", "96.01.02", "98.03.03", "96.01.05"})) &&
                 (mes == 12 || tipo == 23 || c.FRescisao13 == "Complem")) {
        r = Existe(c, ACodigoEvento, tipo == 23 ? 23 : 21);
      } else if (p5 == "04.03" && mes == 12 && !Um(tipo, 8, 10, 12, 15)) {
        r = Existe(c, ACodigoEvento, 22);
      } else if ((c.FTemFerias || c.TemReciboFeriasParcelas()) &&
                 (UmTexto(estrut, {"97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10", "97.06.02",
                                   "97.09.04", "97.09.05", "97.09.06", "97.09.10", "97.09.11", "97.09.12",
                                   "97.02.02", "97.02.10", "97.02.04", "98.02.03", "98.03.02", "97.10.02",
                                   "97.10.07", "97.10.25", "97.10.28", "97.10.31", "97.05.04"}) ||
                  p2 == "03")) {
        r = Existe(c, ACodigoEvento, 50) || Existe(c, ACodigoEvento, 52);
      } else if (Um(tipo, 60, 61) && estrut == "01.01.16.03") {
        // No calculation type is consulted here: the structure is accepted only when no event has
        // structure 01.01.16.05.
        r = !Localizar(c.FCloneCurEventoEstrut, {pl::Variant(std::string("01.01.16.05"))});
      }
      // Last resort for type 61: an event registered for 60 is accepted as well.
      if (!r && tipo == 61) r = Existe(c, ACodigoEvento, 60);
    } else if (tipo == 8) {
      // Type 8 borrows the registration of type 1 for groups 01 and 02, except for the structures
      // named here.
      if ((p2 == "01" || p2 == "02") && p8 != "01.01.14" &&
          !UmTexto(estrut, {"01.01.16.01", "01.01.16.02", "01.01.16.03", "01.01.16.04"}))
        r = Existe(c, ACodigoEvento, 1);
    } else if (Um(tipo, 50, 52)) {
      // In vacation types the advance of the 13th needs the receipt's flag and no existing
      // FcurFunc13 row; registration is then looked up under type 20.
      if (Bool(c.curReciboFerias, crPagaAdto13) && !Localizar(c.FcurFunc13, {empresa, contrato}) &&
          (p5 == "04.01" || UmTexto(estrut, {"98.01.04", "98.01.17", "97.02.04"})))
        r = Existe(c, ACodigoEvento, 20);
    }
  }
  if (!r) return false;

  // Termination situations.
  if (p2 == "05" && !(tipo == 7 && dissidio && p5 == "05.12")) {
    // Each prefix needs its own situation, or a count of avos above zero for 05.12 and 05.14.
    // Prefixes not listed, such as 05.01, pass unchanged.
    if (p5 == "05.02")
      r = teveSituacao(tntsFimContratoEmpresa);
    else if (p5 == "05.03")
      r = teveSituacao(tntsFimContratoEmpregado);
    else if (p5 == "05.08")
      r = teveSituacao(tntsAvisoPrevioIndenizado) ||
          UmTexto(estrut, {"05.08.07.02", "05.08.08.02", "05.08.09.02"});
    else if (p5 == "05.09")
      r = teveSituacao(tntsAvisoReavido);
    else if (p5 == "05.10")
      r = teveSituacao(tntsFeriasVencidasRescisao);
    else if (p5 == "05.11")
      r = teveSituacao(tntsFeriasProporcionaisRescisao);
    else if (p5 == "05.12")
      r = avos.Avos13ComLicMat > 0;
    else if (p5 == "05.13")
      r = teveSituacao(tntsAvisoPrevioIndenizado) || teveSituacao(tntsAvisoReavido);
    else if (p5 == "05.14")
      r = avos.Avos13LicMat > 0;
  }
  if (!r) return false;

  // Contract type.
  r = !Localizar(c.FcurEventoTpContr,
                 {pl::Variant(ACodigoEvento), pl::Variant(Int(c.FcurFuncionario, cfTipoContrato))});
  // The contract type table works as an exclusion list: a row for this event and the employee's
  // contract type refuses it.
  if (!r) return false;

  // Situations.
  if (p2 != "04" && Tem(c.FcurEventoSituacao) &&
      Localizar(c.FcurEventoSituacao, {pl::Variant(ACodigoEvento)})) {
    // These rows are exclusions too, so a single situation the employee has is enough to refuse.
    // Group 04 never gets here.
    auto& ds = c.FcurEventoSituacao;
    while (r && !ds->Eof() && ds->Fields(0)->AsInteger() == ACodigoEvento) {
      r = !teveSituacao(static_cast<TnTipoSit>(ds->Fields(2)->AsInteger()));
      ds->Next();
    }
  }
  if (!r) return false;

  // Selections.
  const int eventoCursor = Tem(c.FcurEvento) ? Int(c.FcurEvento, 1) : ACodigoEvento;
  // The code under the event cursor takes precedence, and the argument is used when that code is
  // missing or not positive.
  r = SelecoesAdmitem(*this, c, eventoCursor > 0 ? eventoCursor : ACodigoEvento);
  if (!r) return false;

  // Vacation structures.
  const bool feriasEvento = UmTexto(estrut, {"97.01.06", "97.01.07", "97.01.08", "97.01.09", "97.01.10"});
  // Outside types 50 and 52 these structures are always refused at this point, and only the checks
  // that follow can bring them back.
  if (feriasEvento)
    r = Um(tipo, 50, 52) && Bool(c.curReciboFerias, crPagaEventoFerias);
  else if (estrut == "97.06.02" && Um(tipo, 50, 52) && Texto(c.curReciboFerias, crPagaEventoAbono) != "1")
    r = false;

  // Since earlier refusals have returned, r can be false here only through the vacation rule just
  // above.
  if (!r && c.FTemFerias && Tem(c.FcurFeriasEvento)) {
    auto& fe = c.FcurFeriasEvento;
    const std::vector<pl::Variant> chave{empresa, contrato, pl::Variant(estrut), pl::Variant(ACodigoEvento)};
    if (feriasEvento) {
      if (Localizar(fe, chave)) {
        while (!r && !fe->Eof() && fe->Fields(0)->AsInteger() == c.FCodigoEmpresa &&
               fe->Fields(1)->AsInteger() == c.FCodigoFuncContr && fe->Fields(2)->AsString() == estrut &&
               fe->Fields(3)->AsInteger() == ACodigoEvento) {
          // The start is moved back to the first of its month. With a start of 10 March and an end
          // of 5 April, a competence of 1 March is accepted, which the raw date would refuse.
          r = c.FCompet >= pl::StartOfTheMonth(fe->Fields(4)->AsDateTime()) &&
              c.FCompet <= fe->Fields(7)->AsDateTime();
          fe->Next();
        }
      }
    } else if (fe->GotoKeyAproximado(pl::gkaMAIG, chave) && !fe->Eof()) {
      if (fe->Fields(4)->AsDateTime() == c.FCompet) {
        r = fe->Fields(3)->AsInteger() == ACodigoEvento;
      } else {
        const pl::TDateTime pgto = Data(c.curReciboFerias, crDataPgto);
        // When the competence differs, the receipt must be paid within the period, have a sequence
        // above 1 and carry no positive percentage.
        if (pgto >= c.FDataInicial && pgto <= c.FDataFinal && Int(c.curReciboFerias, crSeq) > 1 &&
            !(container_linhas::Num(c.curReciboFerias, crPercentual) > 0))
          r = fe->Fields(3)->AsInteger() == ACodigoEvento;
      }
    }
  }

  // A resilição row for this structure and event restores a refused event when class types are in
  // use.
  if (!r && c.FUtilCalcProfNovo && c.FcurResilicaoEvento)
    r = Localizar(c.FcurResilicaoEvento,
                  {empresa, contrato, pl::Variant(estrut), pl::Variant(ACodigoEvento)});

  // From here on the tests only turn r to false. They must stay after the restoring checks, which
  // could otherwise undo them.
  if (Um(tipo, 5, 6, 7) && p5 == "04.01") r = false;
  if (tipo == 7 && dissidio && c.FTipoDctoCompl == 3) {
    bool contem = false;
    // The fragments are searched anywhere in the structure, not only at its start. An event
    // without them still passes if it has launched variable values.
    for (std::string_view s :
         {"98.03", "98.06", "98.07", "97.02", "01.01.16", "99.02.01.02.018", "99.02.01.02.020"})
      if (estrut.find(s) != std::string::npos) contem = true;
    if (!contem && !FExisteValoresLancadoEventoVariavel(ACodigoEvento)) r = false;
  }
  if (c.FUtilCalcProfNovo && c.FCalculandoResilicao && p8 == "01.01.14") r = false;
  if (tipo == 5 && Um(Int(c.FcurEvento, 2), 55, 81)) r = false;
  if (tipo == 9 && dissidio && (p5 == "01.03" || estrut == "02.04.15.01")) r = false;
  if (c.FRecalcBaseImpostos && UmTexto(estrut, {"98.06.01", "98.06.02", "98.06.03"})) r = false;

  // The notice leaves r unchanged and is raised even for a refused event, provided it got past the
  // early returns.
  if (Tem(c.FcurAfastamento) && pack_predicados::ValidarAfastamentoSemDataTerminoNoCalculoDeAvos13(c) &&
      c.FGerenteAviso) {
    c.FGerenteAviso->AddTituloMensagem(
        "Funcionários com Afastamento na competência sem Data do Término preenchida, favor verificar.",
        pl::ntMsgConfirmacao);
    c.FGerenteAviso->AddAviso("", c.FCodigoEmpresa, c.FCodigoFuncContr);
  }
  return r;
}
