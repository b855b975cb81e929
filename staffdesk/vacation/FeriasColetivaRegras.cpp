#include "staffdesk/vacation/FeriasColetivaRegras.h"

#include "platform/core/DateUtils.h"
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

}  // namespace staffdesk
