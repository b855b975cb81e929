#pragma once
// Steps of the vacation provision in days that are not here yet: each raises
// "<Classe.Membro>: não disponível ainda" until its own code takes its place.
#include "platform/core/DateUtils.h"

class TCalculoContainer;
class TnMoxDadosProvisaoFeriasEmDias;

namespace provisao_ferias_em_dias_pendente {

// Collaborators of the twelfths, days of right and absence hours.
int ProcessarAvosFerias(TCalculoContainer& container, pl::TDateTime dataInicialFerias, int diasFaltas,
                        int diasServicoMilitar, bool truncar);
int PegarAvosCompetAnterior(TCalculoContainer& container);
double GetDiasDireito(TCalculoContainer& container, const TnMoxDadosProvisaoFeriasEmDias& dados);
double GetAvosDiasFerias(TCalculoContainer& container, const TnMoxDadosProvisaoFeriasEmDias& dados);
int GetDiasFaltasAcumuladas(TCalculoContainer& container);

// Apportionment of the written row.
void CalcularRateio();
void CalcularRateioRescisaoComplementar();

}  // namespace provisao_ferias_em_dias_pendente
