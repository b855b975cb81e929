// Rows of the hour-average dispatch that pay the hour average over the hours
// of a leave, the vacation, a termination situation or the average itself.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/averages/nmoxOProcedBaseMediaHora.h"
#include "wagecore/calculation-input/CalculoContainer.h"

namespace {

enum class TValorLinha { Noturno, HoraExtra };

// A row of the situation-hours rule.
struct TLinhaSituacao {
  int Situacao;
  bool CargaFerias;  // the vacation monthly workload instead of the monthly one
  // A factor of 0.5 halves the reference, and the money follows because it is computed from the
  // same hours.
  double Fator;
  TValorLinha Valor;
  int MemRefer, MemValor;
};

// Row 48 has no entry because CalcularLinha computes it beforehand. Row 22 has one, used when the
// termination is not shared by acquisition period. False means the row belongs to the switch at
// the end of CalcularLinha.
bool LinhaSituacao(int linha, TLinhaSituacao& r) {
  using enum TValorLinha;
  switch (linha) {
    case 1: r = {3, false, 1, Noturno, 1, 12}; return true;
    case 2: r = {4, false, 1, Noturno, 1, 12}; return true;
    case 3: r = {6, false, 1, Noturno, 1, 12}; return true;
    case 4: r = {10, false, 1, Noturno, 1, 12}; return true;
    case 5: r = {117, false, 1, Noturno, 1, 12}; return true;
    case 6: r = {14, false, 1, Noturno, 1, 12}; return true;
    case 7: r = {8, false, 1, Noturno, 1, 12}; return true;
    case 9: r = {2, true, 1, HoraExtra, 17, 1}; return true;
    case 10: r = {2, true, 1, Noturno, 17, 12}; return true;
    case 11: r = {90, true, 1, Noturno, 17, 12}; return true;
    case 12: r = {9, true, 1, Noturno, 17, 12}; return true;
    case 18: r = {83, false, 0.5, Noturno, 1, 12}; return true;
    case 19: r = {84, false, 0.5, Noturno, 1, 12}; return true;
    case 20: r = {80, false, 1, Noturno, 1, 12}; return true;
    case 21: r = {81, false, 1, Noturno, 1, 12}; return true;
    case 22: r = {85, false, 1, Noturno, 1, 12}; return true;
    case 23: r = {86, false, 1, Noturno, 1, 12}; return true;
    case 28: r = {73, false, 1, Noturno, 1, 12}; return true;
    case 31: r = {71, false, 1, Noturno, 1, 12}; return true;
    case 33: r = {90, true, 1, HoraExtra, 17, 1}; return true;
    case 44: r = {83, false, 0.5, HoraExtra, 1, 1}; return true;
    case 45: r = {84, false, 0.5, HoraExtra, 1, 1}; return true;
    case 46: r = {80, false, 1, HoraExtra, 1, 1}; return true;
    case 47: r = {81, false, 1, HoraExtra, 1, 1}; return true;
    case 49: r = {86, false, 1, HoraExtra, 1, 1}; return true;
    case 50: r = {73, false, 1, HoraExtra, 1, 1}; return true;
    default: return false;
  }
}

// Rows computed with the 13th-salary averages.
bool LinhaDecimoTerceiro(int linha) {
  // This list must agree with Linha13 plus rows 13 and 34. A row listed only here would compute
  // nothing, and a row known only to Linha13 would never reach it.
  return (linha >= 13 && linha <= 17) || (linha >= 24 && linha <= 27) || linha == 29 || linha == 32 ||
         (linha >= 34 && linha <= 43);
}

// Situation of a family-02 code of row 55 (0: none).
int SituacaoLicenca(const std::string& e) {
  // The whole code must match exactly. A structure outside the table yields 0, and
  // CalcularLinhaLicenca then pays nothing for it.
  static const std::pair<const char*, int> tabela[] = {
      {"02.04.08.01", 6},  {"02.04.09.01", 6},  {"02.08.08.01", 14},  {"02.08.09.01", 14},  {"02.11.08.01", 26},
      {"02.13.08.01", 26}, {"02.11.09.01", 26}, {"02.13.09.01", 26},  {"02.01.08.01", 3},   {"02.01.09.01", 3},
      {"02.10.08.01", 8},  {"02.10.09.01", 8},  {"02.02.08.01", 4},   {"02.02.09.01", 4},   {"02.05.08.01", 10},
      {"02.05.09.01", 10}, {"02.05.08.03", 117}, {"02.05.09.03", 117}, {"02.05.08.02", 48}, {"02.05.09.02", 48},
  };
  for (const auto& [codigo, sit] : tabela)
    if (e == codigo) return sit;
  return 0;
}

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

}  // namespace

// Both members are cleared first, so a situation without precalculated hours counts as zero
// instead of keeping the hours of the row computed before.
void TmoxOProcedBaseMediaHora::LerHorasSituacao(int ASituacao) {
  FHorasDiurnas = 0;
  FHorasNoturnas = 0;
  if (const TDadosSituacao* h = GetHorasPreCalc(static_cast<TnTipoSit>(ASituacao))) {
    FHorasDiurnas = h->HorasDiurnas;
    FHorasNoturnas = h->HorasNoturnas;
  }
}

void TmoxOProcedBaseMediaHora::MemoriaLinha(int ARefer, int AValor) {
  if (!Container->FUtilMemCalc) return;
  SetFormulaRefer(ARefer);
  SetCalculoRefer(ARefer);
  SetFormulaValor(AValor);
  SetCalculoValor(AValor);
}

// The order of the tests matters: the 13th rows leave first, then the special cases of rows 22, 48
// and 46, and only then the table and the switch. Moving the table lookup up would make rows 22
// and 46 miss their special rules.
void TmoxOProcedBaseMediaHora::CalcularLinha(int ALinha, int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  const std::string estrutura = GetEstruturaEvento();
  const bool rescisao = c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl;
  const double mh = GetTotalTipoBase(ACodigoEvento, 0, tbMediasHora);
  const double vh = GetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
  const double cm = GetCargaMensal();
  const double vc = FValorCalculo;
  // Reads the members at the moment of the call, so LerHorasSituacao has to run before it.
  auto horas = [this] { return double(FHorasDiurnas) + double(FHorasNoturnas); };
  // The reference is in minutes, hence the division by 60. With hour value 20, 90 minutes, no
  // extra amount, FValorCalculo 1 and 20 percent, the result is (20 * 90 / 60 + 0) * 1 * 20 / 100
  // = 6.
  auto noturno = [&](double refer) {
    const double v = GetTotalTipoBase(ACodigoEvento, 0, tbValores);
    return (vh * refer / 60 + v) * vc * SindicatoFloat(22) / 100;
  };

  if (LinhaDecimoTerceiro(ALinha)) {
    CalcularLinha13Salario(ALinha, ACodigoEvento);
    return;
  }

  // Expired vacation of a termination: hours of situation 85 first.
  if (ALinha == 22 || ALinha == 48) {
    // CalcularFeriasVencidasPerAquis takes its hours from the two members filled here, and row 22
    // still relies on them when it goes on to the table.
    LerHorasSituacao(85);
    if (FTipoMediaHoraExt == 1 && rescisao) {
      CalcularFeriasVencidasPerAquis(ALinha, ACodigoEvento);
      return;
    }
    if (ALinha == 48) {
      SetResultadoBase(mh);
      // The workload is multiplied by the number of receipts because the hours of the situation
      // cover all of them together.
      const double refer = pl::Dividir(mh, cm * FRecibosRescisao) * horas();
      SetResultadoReferencia(refer);
      double valor = 0;
      // Each receipt is rounded on its own, so the sum can differ from rounding once. With 100
      // minutes, 3 receipts, hour value 10 and FValorCalculo 1, each share is 0.56 hours and 5.60,
      // which gives 16.80 and not 16.67.
      for (int i = 0; i < FRecibosRescisao; ++i)
        valor += pl::RoundValor(vh * pl::RoundValor(pl::Dividir(refer / 60, FRecibosRescisao), 2) * vc, 2);
      SetResultadoValor(valor);
      MemoriaLinha(1, 1);
      return;
    }
  }

  // For these two structures the workload cancels out, so the reference is the average itself in
  // whole minutes and no situation hours are read.
  if (ALinha == 46 && (estrutura == "05.08.08.02" || estrutura == "05.08.09.02")) {
    SetResultadoBase(mh);
    const double refer = double(pl::Round(pl::Dividir(mh, cm) * cm));
    SetResultadoReferencia(refer);
    SetResultadoValor(vh * refer / 60 * vc);
    MemoriaLinha(1, 1);
    return;
  }

  if (TLinhaSituacao l; LinhaSituacao(ALinha, l)) {
    // Outside a termination row 50 leaves before any result is written.
    if (ALinha == 50 && !rescisao) return;
    // Row 22 already loaded its hours above.
    if (ALinha != 22) LerHorasSituacao(l.Situacao);
    const double w = l.CargaFerias ? GetCargaMensalFerias() : cm;
    SetResultadoBase(mh);
    // The vacation's and the abono's average is valued on the hours as
    // averaged and the money rounded once (the reference shows them in whole
    // minutes); the other lines keep the average in whole minutes.
    const double horasMedia =
        pl::Dividir(l.CargaFerias ? GetTotalMediasHoraExatas(ACodigoEvento) : mh, w) * horas() * l.Fator;
    // Only the shown reference is rounded; the value below uses the unrounded hours. An average of
    // 600 minutes, workload 13200, 6600 minutes of leave and factor 0.5 give 600 / 13200 * 6600 *
    // 0.5 = 150 minutes.
    SetResultadoReferencia(double(pl::Round(horasMedia)));
    SetResultadoValor(l.Valor == TValorLinha::Noturno ? noturno(horasMedia) : vh * horasMedia / 60 * vc);
    MemoriaLinha(l.MemRefer, l.MemValor);
    return;
  }

  switch (ALinha) {
    case 8: {  // the paternity extension reads its own situation
      LerHorasSituacao(estrutura == "02.13.11.04" ? 28 : 26);
      SetResultadoBase(mh);
      // Unlike the table rows, the rounded reference also feeds the money here, so value and shown
      // minutes agree.
      const double refer = double(pl::Round(pl::Dividir(mh, cm) * horas()));
      SetResultadoReferencia(refer);
      SetResultadoValor(noturno(refer));
      MemoriaLinha(1, 12);
      return;
    }
    case 30: {
      SetResultadoBase(mh);
      // The inner division turns the twelfths into minutes of workload. With average 1200,
      // workload 13200, divisor 12 and 3 twelfths it is 1200 / 13200 * 3300 = 300 minutes.
      const double refer = double(pl::Round(pl::Dividir(mh, cm) * (pl::Dividir(cm, GetDividir13()) * c.FAvosFeriasAPP)));
      SetResultadoReferencia(refer);
      SetResultadoValor(noturno(refer));
      MemoriaLinha(1, 12);
      return;
    }
    case 51: {
      // Without a termination record whose column 35 holds 1 the row leaves the results untouched.
      if (!rescisao || Vazio(c.curRescisao) || c.curRescisao->Fields(35)->AsInteger() != 1) return;
      const double refer = BasePack().FPegarAvosCalculado().Avos13APP;
      SetResultadoBase(mh);
      // The reference of this row is a count of twelfths and not minutes. The division by 60 in
      // the next step converts the average alone.
      SetResultadoReferencia(refer);
      SetResultadoValor(mh / GetDividir13() / 60 * vh * refer);
      SetResultadoBase(0);
      MemoriaLinha(1, 1);
      return;
    }
    case 52: {
      if (!rescisao || Vazio(c.curRescisao) || c.curRescisao->Fields(36)->AsInteger() != 1) return;
      LerHorasSituacao(73);
      // The base is already reduced to the twelfths. Average 1200 and 3 twelfths give 300, which
      // over 6600 of 13200 minutes makes a reference of 150.
      const double base = mh / 12 * c.FAvosFeriasAPP;
      SetResultadoBase(base);
      const double refer = double(pl::Round(pl::Dividir(base * horas(), cm)));
      SetResultadoReferencia(refer);
      SetResultadoValor(vh * refer / 60);
      MemoriaLinha(1, 1);
      return;
    }
    case 53:
      CalcularLinhaFeriasIndenizadas(ACodigoEvento, mh, vh, cm, rescisao);
      return;
    case 54: {
      // The base holds the hour value here, and the reference is the average itself with no
      // situation hours applied. Hour value 20 and 90 minutes pay 30.
      SetResultadoBase(vh);
      const double refer = double(pl::Round(mh));
      SetResultadoReferencia(refer);
      SetResultadoValor(vh * refer / 60);
      MemoriaLinha(2, 5);
      return;
    }
    case 55:
      CalcularLinhaLicenca(ACodigoEvento, mh, vh, cm);
      return;
    default:
      return;
  }
}

void TmoxOProcedBaseMediaHora::CalcularLinhaFeriasIndenizadas(int ACodigoEvento, double AMH, double AVH, double ACM,
                                                               bool ARescisao) {
  // Leaves before the results are cleared, so outside a termination they keep what they held.
  if (!ARescisao) return;
  SetResultadoBase(0);
  SetResultadoReferencia(0);
  SetResultadoValor(0);
  const TDadosSituacao* h = GetHorasPreCalc(tntsFeriasIndenizadas);
  // The results were zeroed above, so a termination without indemnified hours ends at zero. The
  // day and night members are replaced only past this test.
  if (h == nullptr || h->GetTotalHoras() <= 0) return;
  FHorasDiurnas = h->HorasDiurnas;
  FHorasNoturnas = h->HorasNoturnas;
  const double horas = double(FHorasDiurnas) + double(FHorasNoturnas);
  SetResultadoBase(AMH);
  const double refer = double(pl::Round(pl::Dividir(AMH, ACM) * horas));
  SetResultadoReferencia(refer);
  SetResultadoValor(AVH * refer / 60);
  // The texts carry the actual numbers of the calculation and are therefore built here instead of
  // through MemoriaLinha.
  if (!Container->FUtilMemCalc) return;
  auto n = [this](double v) { return pl::FormatarTipoData(FTipoData, v); };
  SetFormulaBase("(Média Horas Base do Evento " + std::to_string(ACodigoEvento) + ")");
  SetCalculoBase("(" + n(AMH) + ")");
  SetFormulaRefer(std::string("(ResultadoBase / Carga Mensal) * (Horas Diurnas + Horas Noturnas)"));
  SetCalculoRefer("( " + n(AMH) + " / " + n(ACM) + ") * ( " + n(horas) + " ) ");
  SetFormulaValor(std::string("(Medias de Valores Hrs * Referencia)"));
  SetCalculoValor("(" + pl::FloatToStr(AVH) + " * " + n(refer) + " )");
}

// The base is settled first, from the result, the average or a stored event, and then spread over
// the hours of the situation that belongs to the structure.
void TmoxOProcedBaseMediaHora::CalcularLinhaLicenca(int ACodigoEvento, double AMH, double AVH, double ACM) {
  TCalculoContainer& c = *Container;
  const std::string estrutura = GetEstruturaEvento();
  double base = GetResultadoBase();
  // These two structures keep the base already in the result. Every other one starts from the
  // rounded average, which stays when the lookup below finds nothing.
  if (estrutura != "02.05.07.01" && estrutura != "02.05.07.02") {
    base = double(pl::Round(AMH));
    auto& ce = c.FcurCalculoEvento;
    // The key is structure, event and the month before the one being calculated, so a March
    // calculation looks for February.
    if (ce && ce->Active() &&
        ce->FindKey({pl::Variant(estrutura), pl::Variant(ACodigoEvento),
                     pl::Variant::FromDate(pl::IncMonth(c.FCompet, -1))})) {
      // In the teacher calculation a contract found for the lesson type gives the base in place of
      // the stored event, but only once the event of the previous month was found.
      if (c.FUtilCalcProfNovo && c.EncontrarEventoProfessor(GetCodigoProfTipoAula()))
        base = c.FcurFuncContratoProfHoras->Fields(3)->AsFloat();
      else
        base = ce->Fields(4)->AsFloat();
    }
    SetResultadoBase(base);
  }
  double refer = 0;
  // Without a situation the reference and the value become zero, while the base stays stored.
  if (const int sit = SituacaoLicenca(estrutura); sit != 0) {
    LerHorasSituacao(sit);
    refer = double(pl::Round(pl::Dividir(base, ACM) * (double(FHorasDiurnas) + double(FHorasNoturnas))));
  }
  SetResultadoReferencia(refer);
  SetResultadoValor(AVH * refer / 60 * FValorCalculo);
  MemoriaLinha(1, 1);
}
