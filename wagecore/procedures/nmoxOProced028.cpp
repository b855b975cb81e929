/*
 * Turns a net below zero into a positive balance and moves that balance between calculations.
 * ExecutarInterno chooses by structure and calculation type whether to compute it from the current
 * totals, bring it from the last calculation or add it from the previous termination; a
 * combination that matches none keeps its value. The result may then be zeroed for a collective
 * agreement, and integration comes last. The carry event leaves its amount in event kTransporte,
 * where the transport event looks before using the same balance.
 */
#include "wagecore/procedures/nmoxOProced028.h"

#include <cmath>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/nmoxOProcedLiquidoAnterior.h"

using container_busca::Localizar;
namespace la = liquido_anterior;

namespace {

constexpr int kProventos = 5021, kVantagens = 5022, kDescontos = 5023;
// Procedure 027 uses this same event code but stores its change in Base. The balance here must
// stay in Valor, or the two would overwrite each other.
constexpr int kTransporte = 13967;  // carries the balance taken from the last calculation
constexpr int kBaseEvento = 0, kBaseMultiplicador = 1, kBaseUtil = 2;
constexpr int kDescricaoEvento = 42;
constexpr int kRescEvento = 4, kRescValor = 8;
constexpr int kRescProfValor = 7;
constexpr int kTipoRascunhoDissidio = tncfFolhaApurDifSalRascunhoCalc;

std::string Real(double v) { return pl::FloatToStr(v); }

bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) { return ds && ds->Active() && !ds->IsEmpty(); }

}  // namespace

bool TmoxOProced028::CalcularEvento(int ACodigoEvento) {
  return ACodigoEvento > 4999 || TmoxOProcedBase::CalcularEvento(ACodigoEvento);
}

void TmoxOProced028::MontarBase(int ACodigoEvento) {
  const std::string estrut = GetEstruturaEvento();
  if (estrut == "01.01.16.03" || estrut == "01.01.16.05")
    TmoxOProcedBase::MontarBase(ACodigoEvento);
  else
    MontarRateio(ACodigoEvento);
}

bool TmoxOProced028::ExecutarInterno(int ACodigoEvento) {
  const TCalculoContainer& c = *Container;
  const std::string estrut = GetEstruturaEvento();
  const int tipo = c.FCodigoTipoCalc;
  const bool rescisao = tipo == tncfRescisao || tipo == tncfRescisaoCompl;
  if (estrut == "01.01.16.03" || estrut == "03.01.16.03" || (estrut == "01.01.16.05" && rescisao)) {
    SaldoAtual(ACodigoEvento);
  } else if ((estrut == "01.01.16.04" || estrut == "99.02.01.02.018") && tipo != tncfFerias &&
             tipo != tncfFeriasColet && tipo != tncfRescisaoCompl) {
    // False means the transport event stood down, so integration is skipped too.
    if (!SaldoCalculoAnterior(ACodigoEvento, estrut)) return true;
  } else if (estrut == "01.01.16.06" && tipo == tncfRescisaoCompl) {
    SaldoRescisaoComplementada();
  }
  // Has to come before the integration, which would otherwise work with a balance that is about to
  // be zeroed.
  ZerarValorLiquidoNegativoRescisaoComDissidio(estrut);
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

// Earnings of 1000, advantages of 200 and deductions of 1500 make -300; bases of 50 bring it to
// -250, and the stored value is 250. A total of zero or more stores 0.
void TmoxOProced028::SaldoAtual(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const double proventos = la::ValorEvento(*this, kProventos);
  const double vantagens = la::ValorEvento(*this, kVantagens);
  const double descontos = la::ValorEvento(*this, kDescontos);
  double valor = proventos + vantagens - descontos;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  if (c.FUtilMemCalc) {
    if (proventos != 0) m.AddMemCalc(0, "Proventos", proventos, 3, m.IdValor);
    if (vantagens != 0) m.AddMemCalc(0, "Vantagens", vantagens, 1, m.IdValor);
    if (descontos != 0) m.AddMemCalc(0, "Descontos", descontos, 2, m.IdValor);
  }

  double bases = 0;
  const int tipo = c.FCodigoTipoCalc;
  if (tipo == 5 || tipo == 6 || tipo == 7 || tipo == 15) {
    // Complementary payrolls: the base events' values of this calculation.
    auto& ds = c.FcurEventoBase;
    if (Tem(ds)) {
      // The cursor is shared, so its position is saved here and put back after the loop; code that
      // was reading it would otherwise go on from another row.
      const int linha = ds->RecNo();
      if (Localizar(ds, {pl::Variant(ACodigoEvento)})) {
        for (; !ds->Eof() && ds->Fields(kBaseEvento)->AsInteger() == ACodigoEvento; ds->Next()) {
          const int util = ds->Fields(kBaseUtil)->AsInteger();
          // The multiplier carries the sign: a value of 80 with -1 lowers the total by 80. The
          // calculation memo shows the absolute amount and marks it with the same code as the
          // deductions.
          const double quantia = la::ValorEvento(*this, util) * ds->Fields(kBaseMultiplicador)->AsFloat();
          bases += quantia;
          if (!c.FUtilMemCalc) continue;
          Localizar(c.FCloneCurEvento, {pl::Variant(util)});
          m.AddMemCalc(util, std::to_string(util) + " - " + container_linhas::Texto(c.FCloneCurEvento, kDescricaoEvento),
                       std::fabs(quantia), quantia < 0 ? 2 : 1, m.IdBase);
          m.AtualizarValor(m.IdBase, quantia, true);
          m.ValidarRegistroID(m.IdBase);
        }
      }
      ds->SetRecNo(linha);
    }
  } else {
    // Other calculation types take the ready total of the event's bases instead of walking the
    // base rows.
    bases = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    if (c.FUtilMemCalc && bases != 0) m.AddMemCalc(0, "Bs Calc Vlrs", bases, 1, m.IdValor);
  }
  valor += bases;

  if (valor < 0) {
    SetResultadoValor(std::fabs(valor));
    if (c.FUtilMemCalc) {
      SetFormulaValor("(Proventos + Vantagens - Descontos) + (Bs Calc Vlrs)");
      SetCalculoValor("(" + Real(proventos) + " + " + Real(vantagens) + " - " + Real(descontos) + ") + (" +
                      Real(bases) + ")");
    }
  } else {
    SetResultadoValor(0);
  }
}

bool TmoxOProced028::SaldoCalculoAnterior(int ACodigoEvento, const std::string& AEstrut) {
  TCalculoContainer& c = *Container;
  const long long ultima = la::UltimaSeqCalculo(c);
  const bool habilitado = la::EstruturaHabilitada(c, "01.01.16.04");
  const bool transporte = AEstrut == "99.02.01.02.018";
  // The transport event gives way when the main carry structure is enabled, so the balance is not
  // brought in by both.
  if (habilitado && transporte) {
    SetResultadoValor(0);
    return false;
  }
  double valor = 0;
  const int tipo = c.FCodigoTipoCalc;
  // Types 40 to 42 skip the earlier payroll's rows and start from 0; the main carry event still
  // adds the amounts below.
  if (tipo < 40 || tipo > 42) {
    valor = la::PercorrerEstrutura(*this, "01.01.16.03", ultima);
    if (!habilitado && c.FOpcoesFiltroImpostos == 0)
      valor += la::SomarUltimoCalculo(*this, "99.02.01.02.018", ultima, false);
  }
  TDadosEvento* carregado = nullptr;
  if (!transporte) {
    valor += PegarValorCalculoIntermitenteAnterior("01.01.16.03");
    valor += la::SomarUltimoCalculo(*this, "99.02.01.02.018", ultima, true);
    SetResultadoValor(valor);
    // The main carry event records its result here, so it has to run before the transport event.
    // With 120 recorded the transport event gives 0; with nothing above 0 recorded it gives its
    // own sum.
    c.EncontrarEvento(kTransporte, carregado, true);
    carregado->Valor = GetResultadoValor();
  } else {
    SetResultadoValor(c.EncontrarEvento(kTransporte, carregado, false) && carregado->Valor > 0 ? 0 : valor);
  }
  return true;
}

void TmoxOProced028::SaldoRescisaoComplementada() {
  TCalculoContainer& c = *Container;
  auto& re = c.curRescisaoEvento;
  // The balance comes from the termination just before this one: complement 2 reads the rows of
  // number 1. Without such rows the current value is left alone.
  const int anterior = c.FRescisaoComplementar - 1;
  if (!Tem(re) || !Localizar(re, {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                                  pl::Variant(anterior), pl::Variant(std::string("01.01.16.05"))}))
    return;
  // Starts from the value already in the result, so the earlier balance is added to it and does
  // not replace it.
  double valor = GetResultadoValor();
  for (; !re->Eof() && c.MesmoFuncionario(*re, 0, 1) && re->Fields(2)->AsInteger() == anterior &&
         re->Fields(3)->AsString() == "01.01.16.05";
       re->Next()) {
    double v = re->Fields(kRescValor)->AsFloat();
    // For a teacher the row's full value is swapped for the amount of the current class type; a
    // class type with no row counts 0, which keeps the full value from being repeated in each one.
    if (GetCodigoProfTipoAula() > 0) {
      v = Localizar(c.FcurRescisaoEventoProf,
                    {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                     pl::Variant(int(c.FRescisaoComplementar)), re->Fields(kRescEvento)->AsVariant(),
                     pl::Variant(GetCodigoProfTipoAula())})
              ? c.FcurRescisaoEventoProf->Fields(kRescProfValor)->AsFloat()
              : 0;
    }
    valor += v;
    if (c.FUtilMemCalc) MCPerCalc(v);
  }
  SetResultadoValor(valor);
}

double TmoxOProced028::PegarValorCalculoIntermitenteAnterior(const std::string& AEstrut) {
  return la::ValorIntermitenteAnterior(*Container, AEstrut);
}

// Clears the balance of a complementary termination made for a collective agreement. The query is
// the last condition, so it runs only when the cheaper tests have passed.
void TmoxOProced028::ZerarValorLiquidoNegativoRescisaoComDissidio(const std::string& AEstrut) {
  const TCalculoContainer& c = *Container;
  if (AEstrut == "01.01.16.05" && c.FCodigoTipoCalc == tncfRescisaoCompl && c.FCodigoSindDissidioEmp > 0 &&
      ExisteRascunhoCalculadoParaDissidioAtual())
    SetResultadoValor(0);
}

bool TmoxOProced028::ExisteRascunhoCalculadoParaDissidioAtual() {
  const TCalculoContainer& c = *Container;
  auto ds = pl::ExecutarSQL("RascunhoDissidio01",
                            pl::Variant({c.FCodigoEmpresa, c.FCodigoSindDissidioEmp, kTipoRascunhoDissidio,
                                         c.FCodigoFuncContr}));
  // The query's first column is read as a count, and 1 is not enough. The answer is taken before
  // the dataset is destroyed on the next line.
  const bool existe = ds && !ds->IsEmpty() && ds->Fields(0)->AsInteger() > 1;
  pl::DestruirSQL(ds);
  return existe;
}

PL_REGISTER_CLASS(TmoxOProced028);
