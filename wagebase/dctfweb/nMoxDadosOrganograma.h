#pragma once
// Organogram data of an establishment's classification, read once per key
// (company, establishment, classification) and kept until the key changes.
#include <cstdint>
#include <string>

#include "platform/core/Singleton.h"

class TnDadosOrganograma {
 public:
  TnDadosOrganograma();
  ~TnDadosOrganograma();
  TnDadosOrganograma(const TnDadosOrganograma&) = delete;
  TnDadosOrganograma& operator=(const TnDadosOrganograma&) = delete;

  // Loads when the key differs from the last one loaded.
  void GetDados();

  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; }
  void SetCodigoEstab(int v) { FCodigoEstab = v; }
  void SetClassifOrgan(const std::string& v) { FClassifOrgan = v; }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoEstab() const { return FCodigoEstab; }
  const std::string& ClassifOrgan() const { return FClassifOrgan; }

  // 2: the data lie on a centralising classification.
  int Central() { GetDados(); return FCentral; }
  int CodigoTabGPS() { GetDados(); return FCodigoTabGPS; }
  const std::string& ClassifOrganCentr() { GetDados(); return FClassifOrganCentr; }
  const std::string& AtividadeSimplesCentr() { GetDados(); return FAtividadeSimplesCentr; }

  // Set by the callers for the current worker.
  std::string AtividadeSimples;
  bool AtividadeComitante = false;

 private:
  bool FCarregado = false;
  int FOldCodigoEmpresa = 0, FOldCodigoEstab = 0;
  std::string FOldClassifOrgan;
  int FCodigoEmpresa = 0, FCodigoEstab = 0;
  std::string FClassifOrgan;
  int FCentral = 0, FCodigoTabGPS = 0;
  std::string FClassifOrganCentr, FAtividadeSimplesCentr;
};

using TnDadosOrganogramaSingleton = pl::TnSingleton<TnDadosOrganograma>;
