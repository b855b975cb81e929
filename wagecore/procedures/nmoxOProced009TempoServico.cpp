// Procedure 009: the service time of the table annuity, counted month by
// month and turned into years and months by the table's rule.
#include <cmath>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/CamposCursor.h"
#include "wagecore/procedures/nmoxOProced009.h"

using campos_cursor::CampoTextoLimpo;

namespace {

constexpr int fnDataAdm = 4, fnDataNasc = 7;
// Added to the number of years in QtdAnos, so a result of 1904 stands for 5 years and 1899 for
// none. Code that reads QtdAnos has to take this offset into account.
constexpr int kAnoBase = 1899;

int Y(double v) { return static_cast<int>(std::trunc(v)); }
// Rounds because twelfths have no exact binary form: 4 months held as 0.3333 times 12 may fall
// just under 4, and truncation would then lose a month.
int M(double v) { return static_cast<int>(std::lround((v - std::trunc(v)) * 12)); }

}  // namespace

TContagemMesesServico& TmoxOProced009::Contagem() {
  // Built on first use and then kept, so CriaClientMes, ProcessarMeses, HeMesTrabalhado and
  // EncontraQtdAnos all work on the same month list.
  if (!FCdsMeses) FCdsMeses = std::make_unique<TContagemMesesServico>(*Container);
  return *FCdsMeses;
}

pl::TDateTime TmoxOProced009::ObterDataParaContagemTempoServico() {
  TCalculoContainer& c = *Container;
  pl::TDateTime adm = container_linhas::Data(c.FcurFuncionario, fnDataAdm);
  if (adm == 0) adm = c.FDataAdmFunc;
  adm = pl::DateOf(adm);
  if (c.FCodigoTipoCalc == tncfRescisao || c.FCodigoTipoCalc == tncfRescisaoCompl) {
    // When admission and dismissal fall on the same day of the month, the count starts a day
    // earlier: admitted on 10 March and dismissed on 10 September, it starts on 9 March.
    // Terminations return here, before the table's month rule is read.
    if (c.FDataDemFunc != 0 && pl::DayOf(adm) == pl::DayOf(c.FDataDemFunc)) return adm - 1;
    return adm;
  }
  const std::string cons = CampoTextoLimpo(c.curTabelaAnuidade, "CONSANUIDADE");
  if (cons == "1" || cons == "2") return pl::StartOfTheMonth(adm);
  return adm;
}

void TmoxOProced009::CriaClientMes() { Contagem().CriaClientMes(); }

void TmoxOProced009::ProcessarMeses(pl::TDateTime ADataInicial, pl::TDateTime ADataFinal) {
  TContagemMesesServico& k = Contagem();
  k.ProcessarMeses(ADataInicial, ADataFinal,
                   CampoTextoLimpo(Container->curTabelaAnuidade, "CONSANUIDADE") == "2");
  // EncontraQtdAnos caps the years with this copy, so it has to be refreshed after each run of the
  // counter.
  FMaxQtdAnos = k.MaxQtdAnos();
}

void TmoxOProced009::HeMesTrabalhado(pl::TDateTime ADataAfast, pl::TDateTime ADataTermino) {
  Contagem().HeMesTrabalhado(ADataAfast, ADataTermino);
}

TnQuantidade TmoxOProced009::EncontraQtdAnos(int /*ACodigoFuncContr*/, int /*ACodigoEmpresa*/,
                                             pl::TDateTime ADataInicial, pl::TDateTime ADataFinal) {
  TnQuantidade q;
  ProcessarMeses(ADataInicial, ADataFinal);
  const bool interrompe = CampoTextoLimpo(Container->curTabelaAnuidade, "TEMPOSERVICO") == "1";
  const int n = Contagem().ContarMeses(interrompe);
  // No month counted is no service under every rule.
  if (n <= 0) {
    q.QtdAnos = kAnoBase;
    q.QtdMes = 1;
    return q;
  }
  // The first counted month opens the service and completes nothing: 13 months give 12 / 12 = 1
  // year, while 12 months give 0 years and 11 months.
  const double x = (n - 1) / 12.0;
  int anos = PegarQuantidadeAnos(x, n);
  if (anos > FMaxQtdAnos) anos = static_cast<int>(std::trunc(FMaxQtdAnos));
  q.QtdAnos = anos + kAnoBase;
  q.QtdMes = EncontrarQtdMes(x, n);
  if (q.QtdMes <= 0) q.QtdMes = 1;
  return q;
}

namespace {

// Conditions of the rules that pay by the competence's month.
struct TCondicoes {
  bool MesNasc = false;       // the competence is the birth month
  bool MesAposNasc = false;   // the competence is the month after it
  bool AdmApos15 = false;     // competence in the admission month, admitted after the 15th
  bool PagaAdmissao = false;  // rule "32"
};

TCondicoes Condicoes(TCalculoContainer& c) {
  TCondicoes k;
  const int mes = pl::MonthOf(c.FCompet);
  const pl::TDateTime nasc = container_linhas::Data(c.FcurFuncionario, fnDataNasc);
  const int mesNasc = nasc != 0 ? pl::MonthOf(nasc) : 0;
  k.MesNasc = mesNasc != 0 && mes == mesNasc;
  // The modulo wraps the year: a birthday in December (12) gives 12 % 12 + 1 = 1, January. A
  // missing birth date leaves mesNasc at 0 and both flags false.
  k.MesAposNasc = mesNasc != 0 && mes == mesNasc % 12 + 1;
  const pl::TDateTime adm = c.FDataAdmFunc;
  const int mesAdm = adm != 0 ? pl::MonthOf(adm) : 0, diaAdm = adm != 0 ? pl::DayOf(adm) : 0;
  k.AdmApos15 = mesAdm != 0 && mes == mesAdm && diaAdm > 15;
  k.PagaAdmissao =
      mesAdm != 0 && ((mes == mesAdm && diaAdm <= 15) || (mes == mesAdm % 12 + 1 && diaAdm > 15));
  return k;
}

}  // namespace

int TmoxOProced009::PegarQuantidadeAnos(double AQtd, int AMeses) {
  TCalculoContainer& c = *Container;
  // The two table codes are joined as text, so "2" and "3" select rule "23". A blank or unknown
  // code matches no rule and yields 0.
  const std::string regra = CampoTextoLimpo(c.curTabelaAnuidade, "CONSANUIDADE") +
                            CampoTextoLimpo(c.curTabelaAnuidade, "PAGARANUIDADE");
  const TCondicoes k = Condicoes(c);
  const double x = AQtd;
  if (regra == "11") return Y(x);
  if (regra == "12") return M(x) == 0 ? Y(x) : 0;
  if (regra == "13" || regra == "33") return k.MesNasc ? Y(x) : 0;
  if (regra == "21" || regra == "22") {
    const double v = AMeses / 12.0;
    const int d = pl::DaysInMonth(c.FDataFinal);
    const int d2 = pl::DaysInMonth(pl::IncMonth(pl::StartOfTheMonth(c.FDataFinal)));
    // This rule counts from the full AMeses, not from x, and turns the months beyond whole years
    // into days. With d = 30 and d2 = 31, 13 months give l = 30 and "22" pays 1 year; 15 months
    // give l = 90, past 61, and it pays 0.
    const long l = std::lround((v - std::trunc(v)) * 12 * d);
    if (regra == "21") return (l >= d || Y(v) > 1) ? Y(v) : 0;
    return (l >= d && l < d + d2) ? Y(v) : 0;
  }
  if (regra == "23") return k.MesAposNasc ? Y(x) : 0;
  if (regra == "31") return k.AdmApos15 ? Y(x - 1.0 / 12) : Y(x);
  if (regra == "32") return k.PagaAdmissao ? Y(x) : 0;
  return 0;
}

int TmoxOProced009::EncontrarQtdMes(double AQtd, int AMeses) {
  TCalculoContainer& c = *Container;
  const std::string regra = CampoTextoLimpo(c.curTabelaAnuidade, "CONSANUIDADE") +
                            CampoTextoLimpo(c.curTabelaAnuidade, "PAGARANUIDADE");
  const TCondicoes k = Condicoes(c);
  const double x = AQtd;
  // Rule "12" still reports its months when PegarQuantidadeAnos returns 0 years. A 0 from here is
  // raised to 1 by EncontraQtdAnos.
  if (regra == "11" || regra == "12") return M(x);
  if (regra == "13" || regra == "33") return k.MesNasc ? M(x) : 0;
  if (regra == "21" || regra == "22") return M(AMeses / 12.0);
  if (regra == "23") return k.MesAposNasc ? M(x) : 0;
  if (regra == "31") return k.AdmApos15 ? 0 : M(x);
  if (regra == "32") return k.PagaAdmissao ? M(x) : 0;
  return 0;
}
