#pragma once
// The Super Simples analysis: for every establishment of the selected
// companies and every competence month of a range, the contribution salary,
// the INSS amount with its employer and other-entities parts, the FGTS
// (monthly and GRFC) and the FGTS termination fine, by the company's Super
// Simples regime (1 competence, 2 effective payment, 3 due date) and, month
// by month, from the eSocial employer-contribution tables or from the GPS
// debits. The Super Simples text-file screen reads both datasets back from
// pRefer and pRefer2. Nothing is written to the database.
#include <memory>
#include <span>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace recordsdesk {

// The company's Super Simples regime at a date (0 when it has none).
int PegarRegimeSSimples(int codigoEmpresa, pl::TDateTime data);

class TnmoxDPAnaliseSuperSimples : public pl::TnDMDovodOroza {
 public:
  TnmoxDPAnaliseSuperSimples();
  ~TnmoxDPAnaliseSuperSimples() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;
  std::vector<std::string> GravarSaidas() override;

  // The result (one row per establishment and month) and the establishments.
  pl::TnClientDataSet* SuperSimples() const { return FcdsSuperSimples.get(); }
  pl::TnClientDataSet* Empresas() const { return FcdsEmpresa.get(); }

  // The INSS amount recognised for the current row's month (regimes 2 and 3).
  double PegarValorINSSPago();
  double PegarSalContribTercAnterior();

 private:
  void GerarINSSSalContrib();
  void GerarValorFGTS();
  void GerarValorFGTSMultaRescisoria();
  void GerarValorFGTSGRFC();
  void SomarValorFGTS(double v);
  void SomarSalContrib(double v);
  void Somar(const char* campo, double v);
  bool ESocial(pl::TDateTime data) const;
  int Regime() const;
  pl::Variant Empresa() const;
  pl::Variant Estab() const;

  std::unique_ptr<pl::TnClientDataSet> FcdsSuperSimples, FcdsEmpresa;
  pl::TDateTime FCompetInicial = 0, FCompetFinal = 0, FDataControle = 0;
  std::string FEmpresas, FCodigoEstab, FOrdenacao, FRegimeSSimplesExterno, FFiltroEmpresa, FFiltroEstab, FSQLEmpresa;
  static const pl::ParamItemDef Form[];
};

}  // namespace recordsdesk
