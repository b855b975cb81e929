#pragma once
// Payroll configuration of a company at a reference date, read once per key
// (company, date) and kept until the key changes.
#include <cstdint>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"

// Competence kind of the grouping period (one byte, as stored).
using TnCompetPerAgrupador = std::uint8_t;

class TnDadosCfgEmpresaMox {
 public:
  TnDadosCfgEmpresaMox();
  ~TnDadosCfgEmpresaMox();
  TnDadosCfgEmpresaMox(const TnDadosCfgEmpresaMox&) = delete;
  TnDadosCfgEmpresaMox& operator=(const TnDadosCfgEmpresaMox&) = delete;

  void GetDados();

  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  void SetData(pl::TDateTime v) { FData = v; }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  pl::TDateTime Data() const { return FData; }

  int QuebraGPS() { GetDados(); return FQuebraGPS; }
  int GPSCompensarPrim() { GetDados(); return FGPSCompensarPrim; }
  // 9, 10 and 11: payroll-tax relief (contribution on revenue).
  int PorteEmp() { GetDados(); return FPorteEmp; }
  pl::TDateTime DataOpcao() { GetDados(); return FDataOpcao; }

  // Filled by a load.
  bool UtilRateio = false;
  TnCompetPerAgrupador CompetPerAgrupador = 1;
  pl::TDateTime DataCompensacaoTerceiros = 0;

  // The other-entity contributions are compensated at that date (from the
  // last load; loads nothing).
  bool CompensarTerceiros(pl::TDateTime AData) const {
    return DataCompensacaoTerceiros != 0 && AData >= DataCompensacaoTerceiros;
  }

 private:
  bool FCarregado = false;
  int FOldCodigoEmpresa = 0;
  pl::TDateTime FOldData = 0;
  int FCodigoEmpresa = 0;
  pl::TDateTime FData = 0;
  int FQuebraGPS = 0, FGPSCompensarPrim = 0, FPorteEmp = 0;
  pl::TDateTime FDataOpcao = 0;
};

using TnDadosCfgEmpresaMoxSingleton = pl::TnSingleton<TnDadosCfgEmpresaMox>;
