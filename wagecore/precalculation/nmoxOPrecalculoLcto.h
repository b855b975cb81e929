#pragma once
// Launched entries of the employee that replace computed minutes: whether a
// launch of an event structure exists and how many minutes it amounts to, and
// the minutes launched in the vacation movement.
#include <cstdint>
#include <string>
#include <vector>

#include "wagebase/payroll-records/Dadosprecalculo.h"

class TCalculoContainer;
namespace pl {
class TnClientDataSet;
}

// The structures of one employee's rows in the launch cursors searched, read
// once per cursor: most of the hundred-odd structures a pre-calculation asks
// for have no row of the employee and are answered without searching.
struct TnEstruturasLcto {
  struct TCursor {
    const pl::TnClientDataSet* ds;
    int empresa, contrato;
    std::vector<std::string> estruturas;  // trimmed, in capitals, sorted
  };
  std::vector<TCursor> cursores;
};

class TnMoxOPrecalculoLcto {
 public:
  explicit TnMoxOPrecalculoLcto(TCalculoContainer* container) : FContainer(container) {}

  // Adds the launched minutes of the structure to valorLcto (a salary-band
  // value replaces it) and answers whether a launch exists. Event 0: any
  // event; class type 0: any class type.
  bool ChecarLancamento(const std::string& estrutura, int codigoProfTipoAula, std::int32_t& valorLcto,
                        int codigoEvento);
  void ChecarLctoFerias(const std::string& estrutura, int codigoProfTipoAula, TnTipoSit tipoSit, bool diurna);
  void CalcularLctoFerias(int codigoProfTipoAula);

  // Minutes of a launched reference by the employee's launch unit.
  std::int32_t MinutosDaReferencia(double referencia);
  // 1: references in hours (whole minutes); otherwise in days.
  int FolhaHoraDia();

 private:
  bool ChecarLancamentoRescisao(const std::string& estrutura, int codigoProfTipoAula, std::int32_t& valorLcto,
                                int codigoEvento);
  bool ChecarLancamentoFixo(const std::string& estrutura, int codigoProfTipoAula, std::int32_t& valorLcto,
                            int codigoEvento);
  TCalculoContainer* FContainer;
  // Valid while this object lives (one employee's launches, the cursors
  // unchanged).
  TnEstruturasLcto FEstruturas;
};
