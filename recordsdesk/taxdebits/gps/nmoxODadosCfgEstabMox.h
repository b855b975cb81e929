#pragma once
// GPS table code (CFGESTABMOX.CODIGOTABGPS) of one establishment, read once
// per company and establishment and kept until another is asked for.
#include "platform/core/Singleton.h"

class TnDadosCfgEstabMox {
 public:
  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  void SetCodigoEstab(int v) { FCodigoEstab = v; }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoEstab() const { return FCodigoEstab; }
  int CodigoTabGPS() {
    GetDados();
    return FCodigoTabGPS;
  }
  void SetCodigoTabGPS(int v) { FCodigoTabGPS = v; }
  void GetDados();

 private:
  int FOldCodigoEmpresa = 0;
  int FOldCodigoEstab = 0;
  int FCodigoTabGPS = 0;
  int FCodigoEmpresa = 0;
  int FCodigoEstab = 0;
};

using TnDadosCfgEstabMoxSingleton = pl::TnSingleton<TnDadosCfgEstabMox>;
