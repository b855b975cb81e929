/*
 * Sums what a base event already paid in the year and turns that sum into the event's value.
 * CalcularTipo adds signed amounts to the running total of the referenced event from up to three
 * sources: the year's calculated results, vacation-receipt advances no result holds yet and, in a
 * termination, the vacation receipts of the period. ExecutarInterno reads the total through
 * GetTotalTipoBase, so the base events have to be summed before it runs. With FUtilMemCalc on,
 * each nonzero amount is also written to the calculation memory.
 */
#include "wagecore/procedures/nmoxOProced042.h"

#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProcedValoresAno.h"

namespace {

constexpr int kSitAvoSup15Dias = 5;
constexpr int kDescricaoEvento = 42;
constexpr int kFeEstrut = 2, kFeEvento = 3, kFeInicioFerias = 4, kFeSeq = 5, kFeValor = 11;

// The leave advance of a situation configured without the 15-day twelfth
// does not enter.
bool AdiantamentoAfastamentoIgnorado(TCalculoContainer& c, const std::string& estrut) {
  const int situacao = estrut == "04.06.01.03" ? 4 : (estrut == "04.08.01.03" ? 5 : 0);
  if (situacao == 0 || !container_busca::Localizar(c.FcurSituacao, {pl::Variant(situacao)})) return false;
  return pl::Trim(container_linhas::Texto(c.FcurSituacao, kSitAvoSup15Dias)) == "0";
}

}  // namespace

void TmoxOProced042::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  if (!valores_ano::TipoValorEvento(ACodigoTipo)) return;
  TCalculoContainer& c = *Container;
  TSomaTipo* total = c.EncontrarTipo(ACodigoEventoRef, GetCodigoProfTipoAula(), ACodigoTipo);
  const std::string estrutBase = container_linhas::Texto(c.FcurEventoBase, valores_ano::kColunaEstrutBase);

  int idEvento = 0;
  // Adds the event's heading row and keeps its id in idEvento, which the detail row written right
  // after it refers to. The amount is stored absolute and the sign goes into the kind: -500 is
  // written as 500 with kind 2, +500 with kind 1.
  auto linhaEvento = [&](double valor) {
    container_busca::Localizar(c.FCloneCurEvento, {pl::Variant(ACodigoEventoUtil)});
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    idEvento = m.AddMemCalc(ACodigoEventoUtil,
                            std::to_string(ACodigoEventoUtil) + " - " +
                                container_linhas::Texto(c.FCloneCurEvento, kDescricaoEvento) + " (1: " +
                                c.CodigoTipoNome(1) + ")" + GetDescrTipoAula(),
                            std::fabs(valor), valor < 0 ? 2 : 1, c.CodigoTipoIDMemCalc(ACodigoTipo));
  };

  // Posicionar has to succeed first, because the structure tested next is read from the current
  // row of FcurCalculoEvento.
  if (valores_ano::Posicionar(c, estrutBase, ACodigoEventoUtil) &&
      !AdiantamentoAfastamentoIgnorado(c, c.FcurCalculoEvento->Fields(valores_ano::ceEstrut)->AsString())) {
    valores_ano::Percorrer(*this, estrutBase, ACodigoEventoUtil, [&](double v, pl::TnClientDataSet& ds) {
      // The sign makes a payment a discount: 500 paid with ASinal -1 lowers the total by 500.
      const double valor = v * ASinal;
      total->Total += valor;
      if (!c.FUtilMemCalc || valor == 0) return;
      linhaEvento(valor);
      pl::MemCalc()->AddMemCalc(0, valores_ano::PerCalc(ds), std::fabs(valor), valor < 0 ? 2 : 1, idEvento);
    });
  }

  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  // The receipts of the period a termination reads below.
  auto doPeriodo = [&](const TDadosFerias& recibo) {
    return (recibo.TipoRecibo == 1 || recibo.TipoRecibo == 2) && recibo.DataInicialFerias >= c.FDataInicial;
  };
  auto linhaRecibo = [&](double valor, pl::TDateTime inicioPerAquis, pl::TDateTime inicioFerias) {
    if (!c.FUtilMemCalc || valor == 0) return;
    linhaEvento(valor);
    pl::MemCalc()->AddMemCalc(
        0, "Per Aquis: " + pl::DateToStr(inicioPerAquis) + ", " + "Férias: " + pl::DateToStr(inicioFerias),
        std::fabs(valor), valor < 0 ? 2 : 1, idEvento);
  };
  // The 13th's advance a vacation receipt of the year paid and no earlier
  // result holds: the advance paid in the year is one figure, whatever paid
  // it, and the second instalment and a termination discount it (Lei
  // 4.749/1965 arts. 1 and 3).
  if ((tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif || rescisao) && !GetEhCalculoEventoProf()) {
    for (const TAdto13Ferias* a : c.Adto13FeriasNaoLevados()) {
      if (a->CodigoEvento != ACodigoEventoUtil || a->CodigoEstrut != estrutBase) continue;
      bool contado = false;
      // In a termination, an advance whose receipt the period loop below also visits is left to
      // that loop; counting it in both places would discount it twice. Start date and sequence
      // number together identify the receipt.
      if (rescisao)
        for (const auto& recibo : c.FDadosFeriasRecibo)
          if (doPeriodo(*recibo) && recibo->DataInicialFerias == a->DataInicialFerias &&
              recibo->SeqReciboFerias == a->SeqReciboFerias)
            contado = true;
      if (contado) continue;
      const double valor = a->Valor * ASinal;
      total->Total += valor;
      linhaRecibo(valor, a->DataInicialPerAquis, a->DataInicialFerias);
    }
  }

  if (!rescisao) return;
  // In a termination, also what the vacation receipts of the period paid.
  for (const auto& recibo : c.FDadosFeriasRecibo) {
    if (!doPeriodo(*recibo)) continue;
    bool achou = false;
    double valor = 0;
    // The callback cannot stop the walk, so achou makes it return at once for the remaining rows:
    // only the first row matching structure, event, start date and sequence gives the value.
    container_linhas::PercorrerFuncionario(c, c.FcurFeriasEvento, [&](pl::TnClientDataSet& ds) {
      if (achou || ds.Fields(kFeEstrut)->AsString() != estrutBase ||
          ds.Fields(kFeEvento)->AsInteger() != ACodigoEventoUtil ||
          ds.Fields(kFeInicioFerias)->AsDateTime() != recibo->DataInicialFerias ||
          ds.Fields(kFeSeq)->AsInteger() != recibo->SeqReciboFerias)
        return;
      achou = true;
      valor = ds.Fields(kFeValor)->AsFloat() * ASinal;
    });
    if (!achou) continue;
    total->Total += valor;
    linhaRecibo(valor, recibo->DataInicialPerAquis, recibo->DataInicialFerias);
  }
}

bool TmoxOProced042::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const int tipo = c.FCodigoTipoCalc;
  // In other calculations, such as a termination whose FRescisao13 is not "Proporc", no value is
  // set here, yet the event still goes through IntegraValorAcrescentar.
  if ((c.FRescisao13 == "Proporc" && (tipo == tncfRescisao || tipo == tncfRescisaoCompl)) ||
      tipo == tncfDecTerSal || tipo == tncfDecTerSalMesDif) {
    SetResultadoValor(GetTotalTipoBase(ACodigoEvento, 0, tbValores));
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Bs Calc Vlrs)");
      SetCalculoValor("(" + pl::FloatToStr(GetResultadoValor()) + ")");
    }
  }
  IntegraValorAcrescentar(ACodigoEvento);
  SetAcumular(!c.FCalculandoProvisao);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced042);
