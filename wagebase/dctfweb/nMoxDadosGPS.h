#pragma once
// The company's GPS table row in force at a reference date, read through a
// cursor that is re-run with new parameters; a write of the company or of
// the date loads (unless the key is the one loaded last).
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Singleton.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

struct TnMapGPS : pl::TFieldMap {
  pl::MapField PercDirAuton{this, "PercDirAuton"};
  pl::MapField CodigoImposto{this, "CodigoImposto"};
  pl::MapField VariacaoImposto{this, "VariacaoImposto"};
  pl::MapField CodigoImposto13{this, "CodigoImposto13"};
  pl::MapField VariacaoImposto13{this, "VariacaoImposto13"};
  pl::MapField Terceiros{this, "Terceiros"};
  pl::MapField CodigoImpostoTerc{this, "CodigoImpostoTerc"};
  pl::MapField VariacaoImpostoTerc{this, "VariacaoImpostoTerc"};
  pl::MapField CodigoImpostoTerc13{this, "CodigoImpostoTerc13"};
  pl::MapField VariacaoImpostoTerc13{this, "VariacaoImpostoTerc13"};
  pl::MapField PercParteEmp{this, "PercParteEmp"};
  pl::MapField PercParteSAT{this, "PercParteSAT"};
  pl::MapField PercParteTerc{this, "PercParteTerc"};
  pl::MapField PercEntFinanc{this, "PercEntFinanc"};
  pl::MapField DataInicial{this, "DataInicial"};
  pl::MapField PercIsencaoFilant{this, "PercIsencaoFilant"};
  pl::MapField PercAcrescFAP{this, "PercAcrescFAP"};
  pl::MapField PercRATComProc{this, "PercRATComProc"};
  pl::MapField PercFAPComProc{this, "PercFAPComProc"};
  pl::MapField PercTerComProc{this, "PercTerComProc"};
  pl::MapField CodigoProcessoJudAdmRat{this, "CodigoProcessoJudAdmRat"};
  pl::MapField CodigoProcessoJudAdmFap{this, "CodigoProcessoJudAdmFap"};
  pl::MapField CodigoProcessoJudAdmTer{this, "CodigoProcessoJudAdmTer"};
  pl::MapField Tipoenquad{this, "Tipoenquad"};
  pl::MapField CodigoFPAS{this, "CodigoFPAS"};
  pl::MapField AtivComComitante{this, "AtivComComitante"};
  pl::MapField PorteEmp{this, "PorteEmp"};
};

// Notification after a load (the tax-debit generation sets it).
using TAlteraImposto = std::function<void()>;

class TnDadosGPS {
 public:
  TnDadosGPS();
  ~TnDadosGPS();
  TnDadosGPS(const TnDadosGPS&) = delete;
  TnDadosGPS& operator=(const TnDadosGPS&) = delete;

  void GetDados();
  // The last load found no table row.
  bool CurDadosIsEmpty() const;

  void SetCodigoEmpresa(int v) { FCodigoEmpresa = v; GetDados(); }
  void SetCodigoTabGPS(int v) { FCodigoTabGPS = v; }  // stores only
  void SetDataInicial(pl::TDateTime v) { FDataInicial = v; GetDados(); }
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoTabGPS() const { return FCodigoTabGPS; }
  pl::TDateTime DataInicial() const { return FDataInicial; }

  double PercDirAuton = 0, PercEntFinanc = 0, PercParteTerc = 0, PercParteEmp = 0, PercParteSAT = 0,
         PercIsencaoFilant = 0, PercAcrescFAP = 0, PercFAPComProc = 0, PercRATComProc = 0, PercTerComProc = 0;
  int CodigoImpostoTerc = 0, CodigoImposto = 0, Terceiros = 0, VariacaoImposto = 0, VariacaoImpostoTerc = 0,
      VariacaoImposto13 = 0, VariacaoImpostoTerc13 = 0, CodigoImposto13 = 0, CodigoImpostoTerc13 = 0,
      CodigoProcessoJudAdmRat = 0, CodigoProcessoJudAdmTer = 0, CodigoProcessoJudAdmFap = 0, PorteEmp = 0,
      CodigoFPAS = 0, Tipoenquad = 0, AtivComComitante = 0;
  pl::TDateTime Data = 0;  // DataInicial of the table row
  TAlteraImposto AlteraImposto;

 private:
  bool FCarregado = false;
  int FOldCodigoEmpresa = 0, FOldCodigoTabGPS = 0;
  pl::TDateTime FOldDataInicial = 0;
  TnMapGPS* FMapGPS = nullptr;
  int FCodigoEmpresa = 0, FCodigoTabGPS = 0;
  pl::TDateTime FDataInicial = 0;
  std::unique_ptr<pl::TnClientDataSet> curDados;
};

using TnDadosGPSSingleton = pl::TnSingleton<TnDadosGPS>;
