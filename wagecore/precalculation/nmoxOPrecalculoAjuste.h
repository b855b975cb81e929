#pragma once
// Adjustment of the hours per situation: launched minutes replace computed
// ones and the differences, with the gap to the ideal monthly workload, are
// poured back into the situations in a fixed order of priority.
#include <cstdint>
#include <memory>
#include <string>

#include "wagebase/payroll-records/Dadosprecalculo.h"

class TCalculoContainer;
class TnMoxOPrecalculoLcto;

class TnMoxOPrecalculoAjuste {
 public:
  explicit TnMoxOPrecalculoAjuste(TCalculoContainer* container);
  ~TnMoxOPrecalculoAjuste();

  void CalcularLancamentos(bool funcMensalista, bool temIniFimAfast, bool diasNormaisInicioMes,
                           int pagAfastMensalista, int diasCalculo, double diasNormais, int cargaHoraMensal,
                           int totalDif, int codigoProfTipoAula);
  void AjusteJornadaSabado(bool funcMensalista);

  // Building blocks, open to the tests.
  std::int32_t TotalDif() const { return FTotalDif + FDifDiurna + FDifNoturna; }
  void AjustarSituacoes(bool inverter);
  void AjustarQuandoNaoForMensalista();
  std::int32_t FAjusteFinal = 0;
  std::int32_t FTotalDif = 0;
  std::int32_t FDifDiurna = 0;
  std::int32_t FDifNoturna = 0;

 private:
  TDadosSituacao* Encontrar(TnTipoSit tipoSit, bool inserir);
  bool TemHorasNaSituacao(TnTipoSit tipoSit);
  static void AjustarTotalDiurno(TDadosSituacao& e, std::int32_t& dif);
  static void AjustarTotalNoturno(TDadosSituacao& e, std::int32_t& dif);
  void AjustarTotal(TnTipoSit tipoSit, bool diurna, bool noturna);
  bool PodeFinalizar();
  bool InverterAjusteDSR();
  void AjustarSituacoesFalta(int cargaHoraMensal);
  void AlterarSituacao(TnTipoSit tipoSit, const std::string& estrutura, bool diurna);
  std::int32_t PegarHorasDSRSomadasNasHorasNormais();
  void AjustaAfastamento(bool diasNormaisInicioMes, int pagAfastMensalista, int diasCalculo, double diasNormais,
                         int cargaHoraMensal);
  void AjustarTotalQuandoSemHoraDiurnaENorutna();

  std::unique_ptr<TnMoxOPrecalculoLcto> FPreCalcLcto;
  TCalculoContainer* FContainer;
  int FCodigoProfTipoAula = 0;
};
