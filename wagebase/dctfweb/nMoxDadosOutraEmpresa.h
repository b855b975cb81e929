#pragma once
// Data of an other company (a service taker the employer's workers are
// allocated to, with GPS settings of its own), read again at every change of
// company or other company (once per batch inside a TLeiturasMemorizadas
// scope).
#include <string>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"

class TnDadosOutraEmpresa {
 public:
  TnDadosOutraEmpresa();
  ~TnDadosOutraEmpresa();
  TnDadosOutraEmpresa(const TnDadosOutraEmpresa&) = delete;
  TnDadosOutraEmpresa& operator=(const TnDadosOutraEmpresa&) = delete;

  void GetDados();

  // Each write loads.
  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; GetDados(); }
  void SetCodigoOutEmp(int v) { FCodigoOutEmp = v; GetDados(); }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoOutEmp() const { return FCodigoOutEmp; }

  bool PossuiGPS = false;
  int CodigoTabGPS = 0;  // 0 unless PossuiGPS
  int PorteEmp = 0;
  std::string NomeOutEmp;
  pl::TDateTime DataOpcaoDesoner = 0;
  int TipoOutEmp = 0;
  int TipoObra = 0;

 private:
  int FCodigoOutEmp = 0;
  int FCodigoEmpresa = 0;
};

using TnDadosOutraEmpresaSingleton = pl::TnSingleton<TnDadosOutraEmpresa>;
