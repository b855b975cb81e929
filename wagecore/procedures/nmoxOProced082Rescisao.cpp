// Procedure 082 in terminations: the deposits collected for the FGTS guide,
// the FGTS of the previous month and of the 13th salary, and the fine.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProced082.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced082Apoio.h"

using namespace proced082;
using namespace campos_cursor;

namespace {

constexpr int tcTipoContr = 1, tcPercFGTS = 6;
constexpr int kAcumRescisao = 13975;
constexpr int kFeriasRescisao = 13968;

bool Sim(const std::unique_ptr<pl::TnClientDataSet>& ds, const char* nome) {
  const pl::TField* f = CampoLinha(ds, nome);
  return f != nullptr && f->AsBoolean();
}

// An event line under the memory line of a kind of the termination
// accumulator.
void LinhaAcumulador(TCalculoContainer& c, int tipo, int evento, double valor) {
  if (!c.FUtilMemCalc || valor == 0) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  const int id = m.GetIDByCodigoPeloTipoValor(kAcumRescisao, tipo);
  if (id == 0) return;
  m.AddMemCalc(evento, LinhaEvento(c, evento), valor, 1, id);
  m.ValidarRegistroID(id);
}

}  // namespace

void TmoxOProced082::BaseMulta() {
  TCalculoContainer& c = *Container;
  FMulta = true;
  if (Campo(c.curRescisao, "PERCMULTAFGTS") != 0 && CampoInt(c.curRescisao, "TIPORESCISAO") != 4)
    SetResultadoBase(Campo(c.curRescisao, "SALDOFGTS"));
  if (c.FUtilMemCalc && GetResultadoBase() != 0) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.AddMemCalc(GetCodigoEvento(), "Saldo FGTS", GetResultadoBase(), 1, m.IdEvento);
  }
}

void TmoxOProced082::AcumularRescisao(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const bool rescisao = CalculandoRescisao();
  const bool grfcCadastrada = rescisao && Sim(c.curRescisao, "EMITEGRFCORIGINAL") &&
                              CampoInt(c.curRescisao, "TIPORESCISAO") == 5;
  if (!rescisao) return;
  const bool grfc = Sim(c.curRescisao, "EMITEGRFC") || grfcCadastrada;
  const int grupo = std::atoi(AEstrut.substr(6, 2).c_str());
  const bool depositoMes = grupo == 1 || grupo == 2 || grupo == 3 || grupo == 10 || (grupo == 17 && EhAnoDiferente());
  const bool deposito13 = grupo == 4 || grupo == 5 || grupo == 6 || grupo == 11 || grupo == 14;
  // Without a GRFC the month's deposits go with the monthly guide, so the
  // entered balance does not hold them yet: the fine still counts them.
  if (!grfc && !depositoMes && !deposito13) return;

  TDadosEvento* acum = nullptr;
  c.EncontrarEvento(kAcumRescisao, acum, true);
  if (c.FUtilMemCalc) {
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    // Outside a GRFC only the kinds of this run's deposits are written.
    const std::vector<int> tipos = grfc ? std::vector<int>{1, 3, 4, 6} : std::vector<int>{3, 6};
    for (int tipo : tipos)
      if (m.GetIDByCodigoPeloTipoValor(kAcumRescisao, tipo) == 0)
        m.AddMemCalc(kAcumRescisao, std::to_string(kAcumRescisao), 0, 3, m.IdRaiz, pl::tnMCTpValor, 1, tipo);
  }
  const double perc = container_linhas::Num(c.FcurTipoContrato, tcPercFGTS);
  const auto ferias = [&] {
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(kFeriasRescisao, e, true);
    return e;
  };

  // The fine is on the deposits (Lei 8.036/1990 art. 18 par. 1): each as
  // the event records it, rounded or cut by the company's size and the
  // month's deposit rounded once, not the rate on the base again.
  if (depositoMes) {
    const double v =
        FDeposito ? *FDeposito
                  : pl::RoundOrTruncateValor(perc * GetResultadoBase() / 100, 2, pl::taArredondarPadrao);
    acum->Valor += v;
    LinhaAcumulador(c, 3, ACodigoEvento, v);
    if (grfc && AEstrut == "98.01.03") {
      // The vacation deposit moves to its own structure.
      TDadosEvento* f = ferias();
      f->Valor = GetResultadoValor();
      f->Referencia = GetResultadoReferencia();
      f->Base = GetResultadoBase();
      SetResultadoValor(0);
      SetResultadoReferencia(0);
      SetResultadoBase(0);
    }
    return;
  }
  if (deposito13) {
    const double v = FDeposito ? *FDeposito : pl::TruncateValor(perc * GetResultadoBase() / 100, 2);
    acum->DiferencaValor += v;
    LinhaAcumulador(c, 6, ACodigoEvento, v);
    return;
  }

  // The 13th salary paid around the termination.
  const pl::TDateTime dataResc = CampoData(c.curRescisao, "DATARESC");
  const int diaResc = pl::DayOf(dataResc);
  const int fgtsMesAnt = CampoInt(c.curRescisao, "FGTSMESANT");
  const bool tem13 = container_busca::Localizar(c.FcurFuncCom13NaCompetRescicao,
                                                {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr)});
  const pl::TDateTime pgto13 = tem13 ? CampoData(c.FcurFuncCom13NaCompetRescicao, "DATAPGTO") : 0;
  const auto linhasFGTS = [&](bool doMes, auto&& f) {
    auto& ds = c.FcurFGTS;
    if (!container_busca::Aberto(ds) || ds->IsEmpty()) return;
    for (ds->First(); !ds->Eof(); ds->Next())
      if ((CampoData(ds, "COMPET") == c.FCompet) == doMes) f(ds);
  };
  const auto somar = [&](double valor, double base) {
    SetResultadoValor(GetResultadoValor() + valor);
    SetResultadoBase(GetResultadoBase() + base);
  };

  if (AEstrut == "98.01.08") {
    const bool antecipado13 = tem13 && diaResc < 8 && pl::MonthOf(dataResc) == pl::MonthOf(pgto13);
    if (fgtsMesAnt != 2 || antecipado13) return;
    linhasFGTS(false, [&](auto& ds) {
      const double vn = Campo(ds, "VALORFGTSNORM"), bn = Campo(ds, "BASEFGTSNORM");
      somar(vn + Campo(ds, "VALORADICFGTSNORM"), bn);
      acum->Base += bn;
      acum->Valor += vn;
      LinhaAcumulador(c, 3, ACodigoEvento, vn);
      LinhaAcumulador(c, 1, ACodigoEvento, bn);
    });
  } else if (AEstrut == "98.01.09") {
    if (fgtsMesAnt != 2 || !(tem13 && pgto13 < dataResc)) return;
    linhasFGTS(false, [&](auto& ds) {
      const double v = Campo(ds, "VALORFGTS13"), b = Campo(ds, "BASEFGTS13");
      somar(v + Campo(ds, "VALORADICFGTS13"), b);
      acum->DiferencaBase += b;
      acum->DiferencaValor += v;
      LinhaAcumulador(c, 6, ACodigoEvento, v);
      LinhaAcumulador(c, 4, ACodigoEvento, b);
    });
  } else if (AEstrut == "98.01.15") {
    const bool preenche =
        diaResc >= 8 || (tem13 && ((fgtsMesAnt == 2 && diaResc < 8) || (fgtsMesAnt == 1 && dataResc <= pgto13)));
    if (!preenche) return;
    linhasFGTS(true, [&](auto& ds) {
      const double v = Campo(ds, "VALORFGTS13"), b = Campo(ds, "BASEFGTS13");
      somar(v + Campo(ds, "VALORADICFGTS13"), b);
      acum->DiferencaReferencia += b;
      acum->Referencia += v;
      LinhaAcumulador(c, 6, ACodigoEvento, v);
      LinhaAcumulador(c, 4, ACodigoEvento, b);
    });
  } else if (AEstrut == "98.01.16") {
    acum->Base += GetResultadoBase();
    acum->Valor += GetResultadoValor();
    if (GetResultadoValor() != 0) {
      LinhaAcumulador(c, 3, ACodigoEvento, GetResultadoValor());
      LinhaAcumulador(c, 1, ACodigoEvento, GetResultadoBase());
    }
  } else if (AEstrut == "98.01.12") {
    const TDadosEvento f = *ferias();
    SetResultadoValor(f.Valor);
    SetResultadoReferencia(f.Referencia);
    SetResultadoBase(f.Base);
  } else if (AEstrut == "98.01.13") {
    const TDadosEvento f = *ferias();
    SetResultadoValor(f.DiferencaValor);
    SetResultadoReferencia(f.DiferencaReferencia);
    SetResultadoBase(f.DiferencaBase);
  }
}

void TmoxOProced082::CalcularMulta() {
  TCalculoContainer& c = *Container;
  const double perc = Campo(c.curRescisao, "PERCMULTAFGTS");
  if (perc == 0) return;
  const double adic = Campo(c.curRescisao, "PERCMULTAADICFGTS");
  const TValoresAcumulador a = Acumulador(c, kAcumRescisao);
  // Negative deposit totals do not lower the fine.
  const double depositos = pl::RoundValor(std::max(0.0, a.DifValor) + std::max(0.0, a.Valor) + std::max(0.0, a.Referencia), 2);
  const double base = pl::RoundValor(GetResultadoBase() + depositos, 2);
  SetResultadoBase(base);
  for (int tipo : {6, 3, 2}) MoverMemoriaAcumulador(c, kAcumRescisao, tipo);
  for (int tipo : {6, 3}) MoverMemoriaAcumulador(c, kFeriasRescisao, tipo);
  const std::string p = pl::FloatToStr(perc), b = pl::FloatToStr(base), ad = pl::FloatToStr(adic);
  // The fine is a money figure: rounded half up to the cent, not cut (40 %
  // of 18,878.44 is 7,551.38, not 7,551.37).
  if (pl::Trim(container_linhas::Texto(c.FcurTipoContrato, tcTipoContr)) == "06") {
    SetResultadoReferencia(perc);
    SetResultadoValor(pl::RoundValor(perc * base / 100, 2));
    if (c.FUtilMemCalc) {
      SetFormulaRefer("Campo Tipo Contrato (% FGTS)");
      SetCalculoRefer(p);
      SetFormulaValor("(Campo Tipo Contrato (% FGTS) * Bs Calc / 100)");
      SetCalculoValor("(" + p + " * " + b + " / 100)");
    }
    return;
  }
  SetResultadoReferencia(perc + adic);
  SetResultadoValor(pl::RoundValor(perc * base / 100 + adic * base / 100, 2));
  if (c.FUtilMemCalc) {
    SetFormulaRefer("Campo Tipo Contrato (% FGTS) + Campo Tipo Contrato (% Adicional FGTS)");
    SetCalculoRefer(pl::FloatToStr(perc + adic));
    SetFormulaValor("(Campo Tipo Contrato (% FGTS) * Bs Calc / 100) + (Campo Tipo Contrato (% Adicional FGTS) * Bs Calc / 100)");
    SetCalculoValor("(" + p + " * " + b + " / 100) + (" + ad + " * " + b + " / 100)");
  }
}
