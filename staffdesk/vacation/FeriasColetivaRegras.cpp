#include "staffdesk/vacation/FeriasColetivaRegras.h"

#include <cmath>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"

namespace staffdesk {

pl::TDateTime ProjetarRetornoFerias(pl::TDateTime inicio, int diasFerias,
                                    const std::vector<pl::TDateTime>& datasDesconsiderar) {
  return pl::IncDay(inicio, diasFerias + PegarDiasDesconsiderar(datasDesconsiderar, 0));
}

bool DentroVigenciaMP927(pl::TDateTime inicio) {
  const pl::TDateTime d = pl::DateOf(inicio);
  return d >= pl::EncodeDate(2020, 3, 22) && d <= pl::EncodeDate(2020, 7, 19);
}

TnResultadoCompet VerificarCompetencias(const std::vector<TnCompetInicioFerias>& periodosInicio,
                                        const std::vector<TnUltimaCompet>& ultimas) {
  TnResultadoCompet r;
  for (const TnCompetInicioFerias& p : periodosInicio) {
    const TnUltimaCompet* ultima = nullptr;
    for (const TnUltimaCompet& u : ultimas) {
      if (u.Empresa != p.Empresa) continue;
      if (ultima == nullptr || u.Compet > ultima->Compet || (u.Compet == ultima->Compet && u.Tipo < ultima->Tipo))
        ultima = &u;
    }
    if (ultima == nullptr || pl::DateOf(ultima->Compet) != pl::DateOf(p.Compet)) {
      r.Superior = true;
      r.Recalcular.clear();
      return r;
    }
    if (ultima->Tipo != 1) continue;
    bool jaListada = false;
    for (const TnUltimaCompet& x : r.Recalcular) jaListada = jaListada || x.Empresa == ultima->Empresa;
    if (!jaListada) r.Recalcular.push_back(*ultima);
  }
  return r;
}

int ContarDatasNoPeriodo(const std::vector<pl::TDateTime>& datas, pl::TDateTime de, pl::TDateTime ate) {
  int n = 0;
  for (pl::TDateTime d : datas)
    if (pl::DateOf(d) >= pl::DateOf(de) && pl::DateOf(d) <= pl::DateOf(ate)) ++n;
  return n;
}

namespace {
bool TemFracao(double v) { return std::fabs(v - std::trunc(v)) > 1e-9; }
int Inteiro(double v) { return static_cast<int>(std::trunc(v)); }
}  // namespace

void CalcularDataRetornoFerias(double dias, pl::TDateTime inicio, pl::TDateTime retornoPainel,
                               const std::vector<pl::TDateTime>& datasDesconsiderar, TnRetornoFerias& e) {
  if (e.DiasFerColet + e.DiasAbonoColet <= dias) {
    e.DataRetornoFerias = retornoPainel;
    return;
  }
  e.DiasAbonoColet = dias - e.DiasFerColet;
  if (e.DiasAbonoColet < 0) {
    e.DiasAbonoColet = 0;
    e.DiasAbono = 0;
  }
  const int n = TemFracao(e.DiasSaldo) ? Inteiro(pl::RoundValor(dias, 0)) + Inteiro(pl::RoundValor(e.DiasAbonoColet, 0))
                                       : Inteiro(dias) + Inteiro(e.DiasAbonoColet);
  if (TemFracao(e.DiasAbonoColet)) {
    e.DataFinalFer = pl::IncDay(inicio, n);
    e.SomarDiasDesconsiderar = true;
  } else {
    e.DataFinalFer = pl::IncDay(inicio, n - 1);
  }
  const int k = ContarDatasNoPeriodo(datasDesconsiderar, inicio, pl::IncDay(inicio, Inteiro(pl::RoundValor(dias, 0))));
  e.DataRetornoFerias = pl::IncDay(inicio, Inteiro(pl::RoundValor(dias + k - e.DiasAbonoColet, 0)));
}

}  // namespace staffdesk
