/*
 * Maps between a situation type's place in one fixed list and its numeric code, the enumerator's
 * own value. The list is the single source: its length bounds the valid positions, and the lookups
 * in both directions read it. Positions count from 0 and need not equal the codes, so the two are
 * not interchangeable.
 */
#include "wagebase/payroll-records/TipoSituacaoEnum.h"

#include <cstdio>
#include <iterator>

#include "platform/core/Exceptions.h"

namespace {

// The order here defines the positions: inserting or moving an entry shifts those after it, while
// their codes stay the same.
constexpr TnTipoSit kTipos[] = {
    tntsSemTipoSitDefinido, tntsTrabalhando, tntsFerias, tntsAuxilioDoenca, tntsAcidenteDeTrabalho,
    tntsServicoMilitar, tntsLicencaMaternidade, tntsRescisao, tntsLicencaSemRemuneracao, tntsLicencaRemunerada,
    tntsLicencaMedica, tntsMandatoSindical, tntsTransferenciaParaOutraFilial, tntsTransferenciaParaOutraEmpresa,
    tntsLicencaMaternidadeDeducaoGPS, tntsPremioFerias, tntsCasamento, tntsFalecimento, tntsLicencaPaternidade,
    tntsDoacaoDeSangue, tntsComparecimentoEmJuizo, tntsProvasdeVestibular, tntsSaidaAntecipada,
    tntsSaidaIntermediaria, tntsAtestado, tntsHorasSobreAviso, tntsLicencaMaternidadeProrrogacao, tntsSuspensao,
    tntsLicencaPaternidadeProrrogacao, tntsAcompanhamentoMembroFamiliar, tntsLicenMatAborNaoCriminoso,
    tntsLeiMariaPenha, tntsRepresentanteSindical, tntsAuxilioDoencaCovid19, tntsLicencaMedicaCovid19,
    tntsFeriasIndenizadas, tntsAvisoPrevioTrabalhado, tntsAvisoPrevioProporcional, tntsSobreAvisos,
    tntsSaidaAntecipadaPreCalculo, tntsSaidaIntermediariaPreCalculo, tntsAtestadoDigiMovVariavel,
    tntsHorasJustificadas, tntsHorasIntraJornada, tntsAvisoPrevioIndenizado, tntsAvisoReavido, tntsEstabilidade,
    tntsFimContratoEmpresa, tntsFimContratoEmpregado, tntsFeriasVencidasRescisao, tntsFeriasProporcionaisRescisao,
    tntsDSRSaldoSalarioIndenizado, tntsDSRAposAvisoIndenizado, tntsAbonoFerias,
    tntsAfastamentoQuandoSituacaoPerdeDSR, tntsDSRAfastamento, tntsDSRAfastamentoPerde, tntsDSRFeriado,
    tntsDSRFaltaSeparado, tntsDSRNormalSeparado, tntsDSRNormal, tntsDSRFaltas, tntsFaltas, tntsDSRSuspensao,
    tntsDSRSuspensaoSeparado, tntsDSRFeriadoSeparado, tntsFaltasNaoPerdeFerias, tntsFaltasInjustificadas,
    tntsFaltasPerdeAssiduidade, tntsCargaHorariaProfessores, tntsDSRTotalMes, tntsDSRTotalMesAnterior,
    tntsdicionalNoturnoLancado, tntsIntermitente, tntsOciosoIntermitente, tntsOciosoIntermitenteFeriado,
    tntsDSRAvisoPrevio, tntsLicencaMedicaConcessao, tntsCargaHorariaRealProfessores, tntsOutrosTempSit,
};

}  // namespace

// Taken from the array itself, so a new entry widens the range Membro accepts and Posicao
// searches.
int TnTipoSituacaoEnum::Quantidade() { return static_cast<int>(std::size(kTipos)); }

TnTipoSit TnTipoSituacaoEnum::Membro(int posicao) {
  // Rejects the -1 that Posicao gives for an unknown code, before it could index the array.
  if (posicao < 0 || posicao >= Quantidade())
    throw pl::Exception("Posição de tipo de situação inválida: " + std::to_string(posicao));
  return kTipos[posicao];
}

std::string TnTipoSituacaoEnum::StrCodigoTipoSituacao(int posicao) {
  char b[8];
  // Pads to at least two digits: a code of 7 gives "07". An invalid position throws from Membro.
  std::snprintf(b, sizeof b, "%02d", static_cast<int>(Membro(posicao)));
  return b;
}

int TnTipoSituacaoEnum::Posicao(int codigo) {
  // Linear search by code; were two entries to share a code, the lower position would win.
  for (int i = 0; i < Quantidade(); ++i)
    if (static_cast<int>(kTipos[i]) == codigo) return i;
  return -1;
}
