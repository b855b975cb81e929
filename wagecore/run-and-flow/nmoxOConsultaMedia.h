#pragma once
// The averages an employee would get for vacation, 13th salary or a
// termination: a simulated calculation of the chosen period, with calculation
// memory on, inside a transaction that is always rolled back.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/averages/nmoxOConsMedResult.h"

namespace pl {
class TnAviso;
}
class TCalculoFolha;
class TmoxOCalculo;

// The run's averages by averages key (company, contract, event).
using TEventoMediaCalculada = TnEventoMediaCalculada;

class TmoxOConsultaMedia {
 public:
  // Uses the given notice tree (never shown nor freed here) or an own one.
  explicit TmoxOConsultaMedia(pl::TnAviso* aviso = nullptr);
  ~TmoxOConsultaMedia();
  TmoxOConsultaMedia(const TmoxOConsultaMedia&) = delete;
  TmoxOConsultaMedia& operator=(const TmoxOConsultaMedia&) = delete;

  // Runs the consultation; nothing of the simulated run stays stored, also
  // when it fails (the failure then reaches the caller).
  void Executar();

  pl::TnAviso& Aviso() const { return *FAviso; }

  // ---- Request ---------------------------------------------------------------
  std::int16_t RescisaoComplementar = 0;
  pl::TDateTime DataPgto = 0;
  bool CompetRescIgualFechMes = false;
  int CodigoGrupoProc = 0;
  TnTipoCalculoFolha FCodigoTipoCalc = tncfNenhum;
  int TipoRescisao = 0;
  std::string Funcs;
  std::string Empresas;
  int CodigoPerCalculo = 0;
  pl::TDateTime DataPgtoDiret = 0;
  bool PossuiComplAdto = false;
  bool RescisaoEhSimulada = false;
  pl::TDateTime PeriodoInicial = 0;  // kept with the request; not passed to the run
  pl::TDateTime Compet = 0;
  pl::TDateTime DataFinal = 0;
  pl::TDateTime DataInicial = 0;

  // ---- Result ----------------------------------------------------------------
  // Replaced by each successful Executar; the caller takes it over.
  std::unique_ptr<TEventoMediaCalculada> EventoMediaCalculada;

  // Builds the run's calculation object (a new TmoxOCalculo when empty).
  std::function<std::unique_ptr<TmoxOCalculo>()> FabricaCalculo;

 private:
  bool FAvisoExterno = false;
  pl::TnAviso* FAviso = nullptr;
  std::unique_ptr<pl::TnAviso> FAvisoProprio;
};
